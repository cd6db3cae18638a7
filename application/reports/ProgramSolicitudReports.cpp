#include "RenderedSolicitudReports.h"
#include "application/core/SolicitudReports.h"

namespace ley5127::application {

SolicitudReports& programSolicitudReports() {
    static RenderedSolicitudReports reports;
    return reports;
}

}  // namespace ley5127::application
