#pragma once

#include <QVariantMap>

#include "support/DbfFixture.h"

namespace ley5127::debt::testing {

// A t591Det row of presentation nPresen with the tax code and amounts given.
struct DetailAmounts {
    double impuesto = 0;
    double retenciones = 0;
    double pagosACuenta = 0;
    double percepciones = 0;
    double actualizacion = 0;
    double intereses = 0;
};

inline QVariantMap detailRow(int nPresen, const QString& code, const DetailAmounts& amounts) {
    return {{"NPRESEN", nPresen},
            {"CCODIMPUES", code},
            {"NIMPUESDEC", amounts.impuesto},
            {"NRETENDEC", amounts.retenciones},
            {"NPAGCTADEC", amounts.pagosACuenta},
            {"NPERCEPDEC", amounts.percepciones},
            {"NACTUALPAR", amounts.actualizacion},
            {"NINTRESPAR", amounts.intereses}};
}

inline ley5127::testing::DbfTable table(const QString& name, const QList<QVariantMap>& rows) {
    ley5127::testing::DbfTable written;
    written.name = name;
    written.rows = rows;
    return written;
}

inline QVariantMap taxCode(const QString& code, const QString& type, int line) {
    return {{"CCODTRIBU", code}, {"CNOMTRIBU", code}, {"CTIPTRIBU", type}, {"NLINEADISC", line}};
}

// Taxes on lines 1 to 4 (IB, SE, INM, AUT) and on lines 10 to 13 (T10 .. T13), an activity
// COM of type "2", and the update and interest codes, which the tax lines leave out.
inline ley5127::testing::DbfTable taxCodes() {
    return table("t591Trib",
                 {taxCode("IB", "1", 1), taxCode("SE", "1", 2), taxCode("INM", "1", 3),
                  taxCode("AUT", "1", 4), taxCode("T10", "1", 10), taxCode("T11", "1", 11),
                  taxCode("T12", "1", 12), taxCode("T13", "1", 13), taxCode("COM", "2", 5),
                  taxCode("ACT", "1", 10), taxCode("REC", "1", 11)});
}

}  // namespace ley5127::debt::testing
