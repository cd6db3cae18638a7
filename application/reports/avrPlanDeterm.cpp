#include "avrPlanDeterm.h"

#include "CargoPlanilla.h"
#include "StoredLayouts.h"
#include "rows/RecordsetRows.h"

namespace ley5127::application::reports {

report::Report avrPlanDeterm(const core::DeterminationSheet& sheet, const QLocale& locale) {
    report::Report report(avrPlanDetermLayout());
    report.setCaption(QStringLiteral("Planilla Determinativa"));
    report.setData(rows::queryRows(sheet.rsPlanilla));
    const PlanillaFields fields = CargoPlanilla(sheet.presentation, locale);
    setTexts(report, fields.headerTexts);
    setFormats(report, fields.detailFormats);
    return report;
}

}  // namespace ley5127::application::reports
