#include "PresentationSheetRow.h"

#include "data/QueryRows.h"

namespace ley5127::moratorium {

PresentationSheetRow PresentationSheetRow::fromQueryRows(const data::QueryRows& rows, int row) {
    PresentationSheetRow sheet;
    sheet.nPresen = rows.value(row, QStringLiteral("nPresen"));
    sheet.dFecPresen = rows.value(row, QStringLiteral("dFecPresen"));
    sheet.cApyNom = rows.value(row, QStringLiteral("cApyNom"));
    sheet.cExpte = rows.value(row, QStringLiteral("cExpte"));
    sheet.nCuit = rows.value(row, QStringLiteral("nCuit"));
    sheet.nCtaCte = rows.value(row, QStringLiteral("nCtaCte"));
    sheet.nCodDpcia = rows.value(row, QStringLiteral("nCodDpcia"));
    sheet.nTipoCont = rows.value(row, QStringLiteral("nTipoCont"));
    sheet.domicilio = Domicilio::fromQueryRows(rows, row);
    return sheet;
}

}  // namespace ley5127::moratorium
