#pragma once

#include <QLocale>

#include "application/core/ApplicationForm.h"
#include "report/Report.h"

namespace ley5127::application::reports {

// The financing application form, ready to be laid out: the stored layout avrSolFin bound to
// the presentation's row, with its computed fields and legal clause filled. The report keeps
// its own copy of the values.
report::Report avrSolFin(const core::ApplicationForm& form, const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
