#pragma once

#include <QLocale>

#include "FieldValues.h"

namespace ley5127::data {
class Recordset;
}

namespace ley5127::application::reports {

// What the program gives the determination sheet before it runs.
struct PlanillaFields {
    FieldValues headerTexts;    // the nine fields of the page header that identify the taxpayer
    FieldValues detailFormats;  // the output formats of the detail line's fields
};

// The sheet's header texts from the presentation's row (rsPresen's current row) and the formats
// of its detail fields. Only the file number may be empty: an empty name, tax number, office,
// account number or date cannot be printed and throws common::RuntimeError.
PlanillaFields CargoPlanilla(const data::Recordset& rsPresen, const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
