#include "DeterminationSheetChecks.h"

#include "data/QueryRows.h"

namespace ley5127::application::core {

QString determinationSheetProblem(const data::QueryRows& rsPlanilla) {
    if (rsPlanilla.isEmpty()) {
        return QStringLiteral(
            "No puede imprimirse la Planilla Determinativa: la presentación no tiene líneas de "
            "deuda");
    }
    return {};
}

}  // namespace ley5127::application::core
