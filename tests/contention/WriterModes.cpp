#include "WriterModes.h"

namespace ley5127::contention {

namespace {

QVariantMap line(int nPresen, int nLinea, const QString& code, double declared,
                 double interest = 0) {
    return {{"NPRESEN", nPresen},     {"NLINEA", nLinea},  {"CCODIMPUES", code},
            {"NIMPUESDEC", declared}, {"NRETENDEC", 0.0},  {"NPAGCTADEC", 0.0},
            {"NPERCEPDEC", 0.0},      {"NACTUALPAR", 0.0}, {"NINTRESPAR", interest}};
}

// The lines of linkTwoPlans: each plan owes 400 on line 1, 255 on line 2, an update of 200 and
// an interest of 145.
QList<QVariantMap> baseLines() {
    QList<QVariantMap> lines;
    for (const int plan : {1234, 5678}) {
        lines << line(plan, 1, QStringLiteral("IB"), 400)
              << line(plan, 2, QStringLiteral("SE"), 255)
              << line(plan, 3, QStringLiteral("ACT"), 200)
              << line(plan, 4, QStringLiteral("REC"), 145);
    }
    return lines;
}

}  // namespace

QList<WriterMode> writerModes() {
    const QList<QVariantMap> base = baseLines();

    QList<DetailState> appended{{base, {}}};
    for (const QVariantMap& added :
         {line(1234, 5, QStringLiteral("IB"), 50), line(5678, 5, QStringLiteral("SE"), 30),
          line(1234, 6, QStringLiteral("REC"), 10)}) {
        DetailState next = appended.last();
        next.rows << added;
        appended << next;
    }

    // Two fields far apart in one record change together: a row mixing them is no state.
    QList<QVariantMap> rewritten = base;
    rewritten[0] = line(1234, 1, QStringLiteral("IB"), 410, 5);

    // A line changes presentation: an index built on the other state finds the wrong lines.
    QList<QVariantMap> moved = base;
    moved[1][QStringLiteral("NPRESEN")] = 5678;

    // A declared amount grows from 5 to 1234: half written, the field reads "   12 5.00" (the
    // writer goes back to the first state by renaming a copy over the file).
    QList<QVariantMap> grown = base;
    grown[4] = line(5678, 1, QStringLiteral("IB"), 1234);
    QList<QVariantMap> small = base;
    small[4] = line(5678, 1, QStringLiteral("IB"), 5);

    return {{QStringLiteral("append"), appended},
            {QStringLiteral("inplace"), {{base, {}}, {rewritten, {}}}},
            {QStringLiteral("truncate"), {{base, {}}, {moved, {}}}},
            {QStringLiteral("flags"), {{base, {}}, {base, {1}}}},
            {QStringLiteral("pause"), {{small, {}}, {grown, {}}}},
            {QStringLiteral("pause-mix"), {{base, {}}, {rewritten, {}}}, QStringLiteral("pause")},
            {QStringLiteral("pause-mix-800"),
             {{base, {}}, {rewritten, {}}},
             QStringLiteral("pause"),
             std::chrono::milliseconds(800)}};
}

}  // namespace ley5127::contention
