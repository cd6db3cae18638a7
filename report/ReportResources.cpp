#include "ReportResources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from here.
static void registerReportLayouts() {
    Q_INIT_RESOURCE(report_layouts);
}

namespace ley5127::report {

void initReportResources() {
    static std::once_flag registered;
    std::call_once(registered, registerReportLayouts);
}

}  // namespace ley5127::report
