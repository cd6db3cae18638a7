#include "RenderedSolicitudReports.h"
#include "application/core/SolicitudReports.h"

namespace ley5127::application::core {

SolicitudReports& programSolicitudReports() {
    static reports::RenderedSolicitudReports reports;
    return reports;
}

}  // namespace ley5127::application::core
