#pragma once

#include <memory>
#include <optional>

#include "PresentationList.h"
#include "data/LinkedFileState.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::lookup {

// The state of t591Pres now, which a list read from it is kept by; none when it is not linked or
// cannot be seen.
std::optional<data::LinkedFileState> presentationFileState(data::Database& db);

// A list read whole from t591Pres with the file's state when the read began and when it ended:
// values only, so a read made on another connection hands it over as it is.
struct PresentationListRead {
    std::shared_ptr<const PresentationList> list;
    std::optional<data::LinkedFileState> before;
    std::optional<data::LinkedFileState> after;

    // Whether the file stayed in one settled state through the read, so that the list stands for
    // that state and may be kept for it.
    bool stayedSettled() const { return before && before->settled && after == before; }
};

// Reads and orders the whole list at once, the file having been in state before when the read
// began. Throws DbError as the query on t591Pres does.
PresentationListRead readPresentationList(data::Database& db,
                                          std::optional<data::LinkedFileState> before);

}  // namespace ley5127::lookup
