#pragma once

#include "data/QueryRows.h"
#include "moratorium/PresentationSheetRow.h"

namespace ley5127::application::core {

// What the determination sheet prints, read for the validated presentation: its header values
// and its debt lines (rsPlanilla), in NLINEA order with the columns the layout binds.
struct DeterminationSheet {
    moratorium::PresentationSheetRow presentation;
    data::QueryRows rsPlanilla;
};

}  // namespace ley5127::application::core
