#include "avrPlanDeterm.h"

#include "CargoPlanilla.h"
#include "StoredLayouts.h"
#include "rows/ReportRows.h"

namespace ley5127::application::reports {

report::Report avrPlanDeterm(const core::DeterminationSheet& sheet, const QLocale& locale) {
    report::Report report(avrPlanDetermLayout());
    report.setCaption(QStringLiteral("Planilla Determinativa"));
    report.setData(rows::reportRows(sheet.rsPlanilla));
    const PlanillaFields fields = CargoPlanilla(sheet.presentation, locale);
    setTexts(report, fields.headerTexts);
    setFormats(report, fields.detailFormats);
    return report;
}

}  // namespace ley5127::application::reports
