#pragma once

#include "data/QueryRows.h"
#include "moratorium/PresentationRow.h"

namespace ley5127::moratorium {

// The presentation check's one row, as plain values: typed for the rules and the texts, and as
// the query gave it for the application form's layout, which binds its fields to the columns.
struct CheckedPresentation {
    PresentationRow row;
    data::QueryRows rows;
};

}  // namespace ley5127::moratorium
