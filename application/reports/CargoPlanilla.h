#pragma once

#include <QLocale>

#include "FieldValues.h"
#include "moratorium/PresentationSheetRow.h"

namespace ley5127::application::reports {

// What the program gives the determination sheet before it runs.
struct PlanillaFields {
    FieldValues headerTexts;    // the nine fields of the page header that identify the taxpayer
    FieldValues detailFormats;  // the output formats of the detail line's fields
};

// The sheet's header texts from the presentation's values and the formats of its detail fields.
// An empty value prints as an empty text (an empty office as "/00").
PlanillaFields CargoPlanilla(const moratorium::PresentationSheetRow& presentation,
                             const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
