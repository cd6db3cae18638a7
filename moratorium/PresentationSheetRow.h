#pragma once

#include <QVariant>

#include "moratorium/ArmoDomicilio.h"

namespace ley5127::data {
class QueryRows;
}

namespace ley5127::moratorium {

// What the determination sheet prints of its presentation: the header that identifies the
// taxpayer, each column as the presentation check's row holds it (possibly empty).
struct PresentationSheetRow {
    QVariant nPresen;
    QVariant dFecPresen;
    QVariant cApyNom;
    QVariant cExpte;
    QVariant nCuit;
    QVariant nCtaCte;
    QVariant nCodDpcia;
    QVariant nTipoCont;
    Domicilio domicilio;

    // Reads them from row `row` of the presentation check's rows; a column missing there throws
    // data::DbError.
    static PresentationSheetRow fromQueryRows(const data::QueryRows& rows, int row);
};

}  // namespace ley5127::moratorium
