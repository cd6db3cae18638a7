#pragma once

#include <QLocale>

#include "report/Report.h"

namespace ley5127::data {
class Recordset;
}

namespace ley5127::application::reports {

// The determination sheet of the presentation in rsPresen (its current row) over its debt lines
// rsPlanilla, ready to be laid out: the stored layout avrPlanDeterm with its header texts and
// detail formats set. Both result sets must outlive the report and the documents made from it.
report::Report avrPlanDeterm(const data::Recordset& rsPresen, const data::Recordset& rsPlanilla,
                             const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
