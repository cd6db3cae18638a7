#include "DeterminationSheetChecks.h"

#include "data/Recordset.h"

namespace ley5127::application::core {

QString determinationSheetProblem(const data::Recordset& rsPlanilla) {
    if (rsPlanilla.eof()) {
        return QStringLiteral(
            "No puede imprimirse la Planilla Determinativa: la presentación no tiene líneas de "
            "deuda");
    }
    return {};
}

}  // namespace ley5127::application::core
