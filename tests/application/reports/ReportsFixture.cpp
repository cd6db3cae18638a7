/*
 * Builds a throwaway moratorium database whose presentations each stand for one printing case, and
 * gives the report tests the means to read it and to check what a PDF shows. The sample rows go
 * into the linked tables when a LinkedProgram is constructed; the form and sheet helpers then read
 * them back through SolicitudWorkflow, as program data. A rendered document is written to a
 * temporary PDF and read back as words with their boxes. The placement checks compare those boxes,
 * in points, with design positions given in twips. Totals in the presentation rows are written by
 * hand and have to be kept in step with the debt lines.
 */
#include "ReportsFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

#include "application/core/SolicitudWorkflow.h"
#include "data/Database.h"
#include "report/PdfOutput.h"
#include "report/ReportDocument.h"
#include "support/PresentationColumns.h"

namespace ley5127::application::testing {

namespace {

using ley5127::testing::DbfTable;
using ley5127::testing::presentationColumns;

// One point is 20 twips, so a word may stand up to 20 twips off its design position, in either
// direction.
constexpr double kTolerancePoints = 1.0;
constexpr int kLocality = 10;

// A debt line: tax and activity codes (null for none), declared tax and what reduces it, update
// and interest.
struct DebtLine {
    int nPresen;
    int nLinea;
    QVariant tax;
    QVariant activity;
    double declared;
    // Everything from here on defaults to zero, so a brace list may stop after the declared tax.
    // Values are positional: 350.0, 50.0, 25.0, 5.0, 30.0, 20.0 means declared 350, withheld 50,
    // on account 25, perceived 5, update 30, interest 20.
    double withheld = 0;
    double paidOnAccount = 0;
    double perceived = 0;
    double update = 0;
    double interest = 0;
};

// Columns that DebtLine doesn't carry get the same value in every row, so rows differ only in what
// a case sets. A null tax or activity stays a null QVariant.
QVariantMap debtRow(const DebtLine& line) {
    return {{"NPRESEN", line.nPresen},
            {"NLINEA", line.nLinea},
            {"CCODIMPUES", line.tax},
            {"CCODACTUAC", line.activity},
            {"NPERFISDEC", 200105},
            {"NQUINCEDEC", 1},
            {"DFECVENDEC", "2001-06-15"},
            {"NACTUACION", 4711},
            {"NCODRUBDEC", 123},
            {"NMONIMPDEC", 10000.0},
            {"NALICUODEC", 3.5},
            {"NIMPUESDEC", line.declared},
            {"NRETENDEC", line.withheld},
            {"NPAGCTADEC", line.paidOnAccount},
            {"NPERCEPDEC", line.perceived},
            {"NACTUALPAR", line.update},
            {"NINTRESPAR", line.interest}};
}

// The type is what tells taxes from proceedings in the sheet's cases: "DJO" is the one code of
// type 2.
QVariantMap code(const char* code, const char* name, const char* type, int discountLine) {
    return {{"CCODTRIBU", code},
            {"CNOMTRIBU", name},
            {"CTIPTRIBU", type},
            {"NLINEADISC", discountLine}};
}

QList<QVariantMap> debtRows() {
    const QVariant none;
    const QList<DebtLine> lines{
        {kCashPlan, 1, "IIB", none, 1000000.0},
        {kCashPlan, 2, "ADI", none, 100000.0},
        {kCashPlan, 3, "CME", none, 500000.0},
        {kCashPlan, 4, "ACT", none, 400000.0},
        {kFinancedPlan, 1, "IIB", none, 1500.0},
        {kFinancedPlan, 2, "SEL", none, 750.0},
        {kFinancedPlan, 3, "REC", none, 750.0},
        // Written out of order: the sheet lists them by NLINEA.
        {kSheetEdgeCases, 7, "XXX", none, 10.0, 0, 0, 0, 1.0, 2.0},
        {kSheetEdgeCases, 2, "IIB", "DJO", 350.0, 50.0, 25.0, 5.0, 30.0, 20.0},
        {kSheetEdgeCases, 5, "SEL", none, 100.0, 80.0, 50.0, 0, 4.5, 1.5},
        {kSheetEdgeCases, 6, "IIB", "ZZZ", 1.0},
        {kSheetEdgeCases, 3, "IIB", "SEL", 1000.0},  // proceeding of type 1: left out
        {kSheetEdgeCases, 4, "DJO", "DJO", 1000.0},  // tax of type 2: left out
        {kAwkwardData, 1, "iib", none, 500.0},
        {kAwkwardData, 2, "IIB", none, 250.0},
    };
    QList<QVariantMap> rows;
    for (const DebtLine& line : lines) {
        rows << debtRow(line);
    }
    // Line n declares 10 * n, so each row can be told by its amount. The presentation's total of
    // 18300 is the sum for 60 lines, 10 * 60 * 61 / 2; another line count needs another total and
    // advance there.
    for (int nLinea = 1; nLinea <= kLongSheetLines; ++nLinea) {
        rows << debtRow({kLongSheet, nLinea, "IIB", none, 10.0 * nLinea});
    }
    return rows;
}

QList<DbfTable> moratorium() {
    // A null QVariant, which overrides the column's usual value with null.
    const QVariant empty;
    return {
        {"t591Pres",
         {presentationColumns(kCashPlan, "GARCÍA JUAN",
                              {{"NDEUDTOTAL", 2000000.0}, {"NANTICIPO", 2000000.0}}),
          presentationColumns(kFinancedPlan, "PÉREZ ANA",
                              {{"CNOMCALLE", "RIVADAVIA"},
                               {"NNRODOM", 850},
                               {"CPISODOM", empty},
                               {"CDEPTODOM", empty},
                               {"CBARRIODOM", empty},
                               {"NCODPAGO", 2},
                               {"NCANTCUOTA", 12},
                               {"NCOEFICIEN", 1.234567},
                               {"NPERIODICI", 3},
                               {"NDEUDTOTAL", 3000.0},
                               {"NANTICIPO", 300.0},
                               {"NIMPCTASIN", 225.5},
                               {"NINTERES", 24.75},
                               {"NTIPOCONT", 2},
                               {"NCODDPCIA", empty}}),
          presentationColumns(kSheetEdgeCases, "LÓPEZ HNOS. S.R.L.",
                              {{"NDEUDTOTAL", 340.0}, {"NANTICIPO", 34.0}, {"NTIPOCONT", 2}}),
          presentationColumns(kAwkwardData, QString::fromUtf8(kLongName),
                              {{"CEXPTE", kLongFileNumber},
                               {"NCUIT", empty},
                               {"NCODDPCIA", empty},
                               {"DFECPRESEN", empty},
                               {"NDEUDTOTAL", 750.0},
                               {"NANTICIPO", 75.0}}),
          presentationColumns(kLongSheet, "DISTRIBUIDORA SOSA S.A.",
                              {{"NDEUDTOTAL", 18300.0}, {"NANTICIPO", 1830.0}})}},
        {"t591Loca",
         {{{"NCODLOC", kLocality},
           {"CNOMLOC", "CAPITAL"},
           {"CNOMPROV", "ORVANTO"},
           {"NCODPOST", 4000}}}},
        {"t591Trib",
         {code("IIB", "ING. BRUTOS", "1", 1), code("ADI", "ADICIONAL 10%", "1", 2),
          code("SEL", "SELLOS", "1", 5), code("CME", "CONTRIBUCION DE MEJORAS", "1", 9),
          code("ACT", "ACTUALIZACION", "1", 10), code("REC", "INTERESES", "1", 11),
          code("DJO", "ORIGINAL", "2", 0)}},
        {"t591Det", debtRows()},
    };
}

}  // namespace

LinkedProgram::LinkedProgram() {
    // The folder is kept because a test that removes a linked table needs it to link the table
    // again.
    dataFolder_ = program_.linkMoratorium(moratorium());
    program_.db().execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (5127, ?)"),
                          {QDir::toNativeSeparators(program_.path(QStringLiteral("sistema")))});
}

namespace {

// The function moratorium() above doesn't hide the namespace here: lookup of a name before ::
// ignores functions.
moratorium::CheckedPresentation checkedPresentation(data::Database& db, int nPresen) {
    std::optional<moratorium::CheckedPresentation> presentation =
        core::SolicitudWorkflow::readPresentation(db, nPresen);
    if (!presentation) {
        // An unknown number is a mistake in the test, so it stops with an exception instead of
        // yielding an empty form or sheet.
        throw std::runtime_error("no such presentation in the fixture");
    }
    // Dereferencing the optional doesn't name a local object, so without the move the presentation
    // would be copied.
    return std::move(*presentation);
}

}  // namespace

core::ApplicationForm applicationForm(data::Database& db, int nPresen) {
    return core::SolicitudWorkflow::readApplicationForm(db, checkedPresentation(db, nPresen));
}

core::DeterminationSheet determinationSheet(data::Database& db, int nPresen) {
    // The temporary presentation lives until the call ends, so its row can be passed straight on.
    return core::SolicitudWorkflow::readDeterminationSheet(db,
                                                           checkedPresentation(db, nPresen).row);
}

QLocale spanishArgentina() {
    return QLocale(QLocale::Spanish, QLocale::Argentina);
}

QLocale englishUnitedStates() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QList<PdfPage> pdfPages(const report::ReportDocument& document) {
    // Deletes the PDF when the function returns, by which time its words have been read into the
    // result.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    report::writePdf(document, path);
    return report::testing::readPdfText(path);
}

QRectF pagePoints(int marginLeft, int bandTop, const QRect& twips) {
    return {(marginLeft + twips.left()) / 20.0, (bandTop + twips.top()) / 20.0,
            twips.width() / 20.0, twips.height() / 20.0};
}

namespace {

// The words whose tops lie from top to lastTop, left to right.
QList<report::testing::PdfWord> wordsOfLine(const PdfPage& page, double top, double lastTop) {
    QList<report::testing::PdfWord> line;
    for (const auto& word : page.words) {
        if (word.box.top() >= top - kTolerancePoints &&
            word.box.top() <= lastTop + kTolerancePoints) {
            line << word;
        }
    }
    // Words needn't come from the PDF in reading order, and showsAt matches neighbours in this
    // list.
    std::sort(line.begin(), line.end(),
              [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    return line;
}

}  // namespace

::testing::AssertionResult showsAt(const PdfPage& page, const QString& text, const QRectF& box,
                                   Qt::Alignment alignment) {
    // The page is known only as single words, so the text is sought as a run of consecutive words.
    const QStringList wanted = text.split(u' ', Qt::SkipEmptyParts);
    // Only the box's top selects the line; its height plays no part.
    const QList<report::testing::PdfWord> line = wordsOfLine(page, box.top(), box.top());
    QStringList near;
    // The bound keeps line[start + matched] in range, and a line with fewer words than the text is
    // never entered.
    for (qsizetype start = 0; start + wanted.size() <= line.size(); ++start) {
        QRectF found;
        qsizetype matched = 0;
        while (matched < wanted.size() && line[start + matched].text == wanted[matched]) {
            // Uniting with the initial null rectangle gives the first word's box, so found grows
            // to span the whole run.
            found = found.united(line[start + matched].box);
            ++matched;
        }
        if (matched < wanted.size()) {
            continue;
        }
        // The edge that the alignment fixes is the one compared, left by default. Centred in a box
        // from 100 to 300, text spanning 180 to 220 has offset 0, though its left edge is 80
        // points away.
        double offset = found.left() - box.left();
        if (alignment & Qt::AlignRight) {
            offset = found.right() - box.right();
        } else if (alignment & Qt::AlignHCenter) {
            offset = found.center().x() - box.center().x();
        }
        if (qAbs(offset) <= kTolerancePoints) {
            return ::testing::AssertionSuccess();
        }
        // The same words may stand in another column of this line, so the search goes on; the left
        // edges collected here tell a misplaced text from an absent one in the failure message.
        near << QStringLiteral("%1").arg(found.left());
    }
    return ::testing::AssertionFailure()
           << "\"" << text.toStdString() << "\" not at (" << box.left() << ", " << box.top() << ") "
           << box.width() << " wide; on that line from " << near.join(u' ').toStdString();
}

// Gives an empty string when no word starts in the range. A range that covers several printed
// lines mixes their words by left edge.
QString lineTextAt(const PdfPage& page, double top, double lastTop) {
    QStringList texts;
    for (const auto& word : wordsOfLine(page, top, lastTop)) {
        texts << word.text;
    }
    return texts.join(u' ');
}

}  // namespace ley5127::application::testing
