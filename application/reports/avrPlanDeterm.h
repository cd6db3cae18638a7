#pragma once

#include <QLocale>

#include "application/core/DeterminationSheet.h"
#include "report/Report.h"

namespace ley5127::application::reports {

// The determination sheet, ready to be laid out: the stored layout avrPlanDeterm bound to the
// sheet's debt lines, with its header texts and detail formats set. The report keeps its own
// copy of the values.
report::Report avrPlanDeterm(const core::DeterminationSheet& sheet,
                             const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
