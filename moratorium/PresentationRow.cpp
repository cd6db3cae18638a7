#include "PresentationRow.h"

#include "data/QueryRows.h"

namespace ley5127::moratorium {

PresentationRow PresentationRow::fromQueryRows(const data::QueryRows& rows, int row) {
    PresentationRow presentation;
    static_cast<PresentationSheetRow&>(presentation) =
        PresentationSheetRow::fromQueryRows(rows, row);
    presentation.nDeudTotal = rows.value(row, QStringLiteral("nDeudTotal"));
    presentation.nAnticipo = rows.value(row, QStringLiteral("nAnticipo"));
    presentation.nCodPago = rows.value(row, QStringLiteral("nCodPago"));
    presentation.nPeriodici = rows.value(row, QStringLiteral("nPeriodici"));
    presentation.nImpCtaSin = rows.value(row, QStringLiteral("nImpCtaSin"));
    presentation.nInteres = rows.value(row, QStringLiteral("nInteres"));
    presentation.nImpCtaCon = rows.value(row, QStringLiteral("nImpCtaCon"));
    return presentation;
}

}  // namespace ley5127::moratorium
