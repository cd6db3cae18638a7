#include "ArmoDomicilio.h"

#include "common/NumberFormat.h"
#include "common/VariantNumber.h"
#include "data/Recordset.h"

namespace ley5127::moratorium {

namespace {

QString text(const QVariant& column) {
    return column.isNull() ? QString() : column.toString();
}

// The three number patterns of the line print a whole number without grouping.
QString wholeNumber(const QVariant& column, const char* pattern, const QLocale& locale) {
    if (column.isNull()) {
        return {};
    }
    return common::formatNumber(common::requireNumber(column), QString::fromLatin1(pattern),
                                locale);
}

}  // namespace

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
    return text(d.cNomCalle) + QStringLiteral(" ") + wholeNumber(d.nNroDom, "####0", locale) +
           QStringLiteral(" - ") + text(d.cPisoDom) + QStringLiteral(" ") + text(d.cDeptoDom) +
           QStringLiteral(" ") + text(d.cBarrioDom) + QStringLiteral(" - Localidad : ") +
           wholeNumber(d.nCodLoc, "#####0", locale) + QStringLiteral(" - ") + text(d.cNomLoc) +
           QStringLiteral(" - Provincia :") + text(d.cNomProv) + QStringLiteral(" C.P. ") +
           wholeNumber(d.nCodPost, "######0", locale);
}

QString ArmoDomicilio(const data::Recordset& row, const QLocale& locale) {
    return ArmoDomicilio(Domicilio::fromRecordset(row), locale);
}

}  // namespace ley5127::moratorium
