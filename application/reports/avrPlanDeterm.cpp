#include "avrPlanDeterm.h"

#include "CargoPlanilla.h"
#include "StoredLayouts.h"
#include "rows/RecordsetRows.h"

namespace ley5127::application::reports {

report::Report avrPlanDeterm(const data::Recordset& rsPresen, const data::Recordset& rsPlanilla,
                             const QLocale& locale) {
    report::Report report(avrPlanDetermLayout());
    report.setCaption(QStringLiteral("Planilla Determinativa"));
    report.setData(rows::recordsetRows(rsPlanilla));
    const PlanillaFields fields = CargoPlanilla(rsPresen, locale);
    setTexts(report, fields.headerTexts);
    setFormats(report, fields.detailFormats);
    return report;
}

}  // namespace ley5127::application::reports
