#include "ArmoDomicilio.h"

#include "ColumnValues.h"
#include "data/Recordset.h"

namespace ley5127::coupon {

Domicilio Domicilio::fromRecordset(const data::Recordset& row) {
    Domicilio domicilio;
    domicilio.cNomCalle = row.field(QStringLiteral("cNomCalle"));
    domicilio.nNroDom = row.field(QStringLiteral("nNroDom"));
    domicilio.cPisoDom = row.field(QStringLiteral("cPisoDom"));
    domicilio.cDeptoDom = row.field(QStringLiteral("cDeptoDom"));
    domicilio.cBarrioDom = row.field(QStringLiteral("cBarrioDom"));
    domicilio.nCodLoc = row.field(QStringLiteral("nCodLoc"));
    domicilio.cNomLoc = row.field(QStringLiteral("cNomLoc"));
    domicilio.cNomProv = row.field(QStringLiteral("cNomProv"));
    domicilio.nCodPost = row.field(QStringLiteral("nCodPost"));
    return domicilio;
}

QString ArmoDomicilio(const Domicilio& d, const QLocale& locale) {
    return textOf(d.cNomCalle) + QStringLiteral(" ") +
           formatColumn(d.nNroDom, QStringLiteral("####0"), locale) + QStringLiteral(" - ") +
           textOf(d.cPisoDom) + QStringLiteral(" ") + textOf(d.cDeptoDom) + QStringLiteral(" ") +
           textOf(d.cBarrioDom) + QStringLiteral(" - Localidad : ") +
           formatColumn(d.nCodLoc, QStringLiteral("#####0"), locale) + QStringLiteral(" - ") +
           textOf(d.cNomLoc) + QStringLiteral(" - Provincia :") + textOf(d.cNomProv) +
           QStringLiteral(" C.P. ") + formatColumn(d.nCodPost, QStringLiteral("######0"), locale);
}

QString ArmoDomicilio(const data::Recordset& row, const QLocale& locale) {
    return ArmoDomicilio(Domicilio::fromRecordset(row), locale);
}

}  // namespace ley5127::coupon
