#include "SolicitudReports.h"
#include "application/reports/RenderedSolicitudReports.h"

namespace ley5127::application {

SolicitudReports& programSolicitudReports() {
    static RenderedSolicitudReports reports;
    return reports;
}

}  // namespace ley5127::application
