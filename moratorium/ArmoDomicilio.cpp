#include "ArmoDomicilio.h"

#include "common/NumberFormat.h"
#include "common/VariantNumber.h"
#include "data/QueryRows.h"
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

// The nine columns, each read by its name.
template <typename Column>
Domicilio domicilioOf(const Column& column) {
    Domicilio domicilio;
    domicilio.cNomCalle = column(QStringLiteral("cNomCalle"));
    domicilio.nNroDom = column(QStringLiteral("nNroDom"));
    domicilio.cPisoDom = column(QStringLiteral("cPisoDom"));
    domicilio.cDeptoDom = column(QStringLiteral("cDeptoDom"));
    domicilio.cBarrioDom = column(QStringLiteral("cBarrioDom"));
    domicilio.nCodLoc = column(QStringLiteral("nCodLoc"));
    domicilio.cNomLoc = column(QStringLiteral("cNomLoc"));
    domicilio.cNomProv = column(QStringLiteral("cNomProv"));
    domicilio.nCodPost = column(QStringLiteral("nCodPost"));
    return domicilio;
}

}  // namespace

Domicilio Domicilio::fromRecordset(const data::Recordset& row) {
    return domicilioOf([&row](const QString& name) { return row.field(name); });
}

Domicilio Domicilio::fromQueryRows(const data::QueryRows& rows, int row) {
    return domicilioOf([&rows, row](const QString& name) { return rows.value(row, name); });
}

QString ArmoDomicilio(const Domicilio& d, const QLocale& locale) {
    return text(d.cNomCalle) + QStringLiteral(" ") + wholeNumber(d.nNroDom, "####0", locale) +
           QStringLiteral(" - ") + text(d.cPisoDom) + QStringLiteral(" ") + text(d.cDeptoDom) +
           QStringLiteral(" ") + text(d.cBarrioDom) + QStringLiteral(" - Localidad : ") +
           wholeNumber(d.nCodLoc, "#####0", locale) + QStringLiteral(" - ") + text(d.cNomLoc) +
           QStringLiteral(" - Provincia :") + text(d.cNomProv) + QStringLiteral(" C.P. ") +
           wholeNumber(d.nCodPost, "######0", locale);
}

}  // namespace ley5127::moratorium
