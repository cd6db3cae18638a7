#pragma once

#include <QVariant>

#include "moratorium/PresentationSheetRow.h"

namespace ley5127::moratorium {

// The columns of the presentation check's row that the application window, its rules and its
// two reports read: the sheet's header and what the plan owes and how it is paid.
struct PresentationRow : PresentationSheetRow {
    QVariant nDeudTotal;
    QVariant nAnticipo;
    QVariant nCodPago;
    QVariant nPeriodici;
    QVariant nImpCtaSin;
    QVariant nInteres;
    QVariant nImpCtaCon;

    // Reads them from row `row` of the presentation check's rows; a column missing there throws
    // data::DbError.
    static PresentationRow fromQueryRows(const data::QueryRows& rows, int row);
};

}  // namespace ley5127::moratorium
