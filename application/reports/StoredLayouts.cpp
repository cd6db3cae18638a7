#include "StoredLayouts.h"

#include "report/LayoutFile.h"
#include "report/ReportResources.h"

namespace ley5127::application::reports {

namespace {

std::shared_ptr<const report::ReportLayout> builtInLayout(const QString& name) {
    report::initReportResources();
    return report::loadLayout(QStringLiteral(":/reports/%1.rpt").arg(name));
}

}  // namespace

std::shared_ptr<const report::ReportLayout> avrSolFinLayout() {
    return builtInLayout(QStringLiteral("avrSolFin"));
}

std::shared_ptr<const report::ReportLayout> avrPlanDetermLayout() {
    return builtInLayout(QStringLiteral("avrPlanDeterm"));
}

}  // namespace ley5127::application::reports
