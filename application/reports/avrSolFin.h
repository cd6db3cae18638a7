#pragma once

#include <QLocale>
#include <QVariant>

#include "debt/ApplicationDistribution.h"
#include "report/Report.h"

namespace ley5127::data {
class Recordset;
}

namespace ley5127::application::reports {

// The financing application form of the presentation in rsPresen (its first row), ready to be
// laid out: the stored layout avrSolFin bound to the row, with its computed fields and legal
// clause filled. rsPresen must outlive the report and the documents made from it.
report::Report avrSolFin(data::Recordset& rsPresen, const debt::ApplicationDebtLines& lineas,
                         const QVariant& vDeudTotal, double dAnticipo,
                         const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
