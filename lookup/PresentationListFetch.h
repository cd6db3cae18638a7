#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "KeptPresentationList.h"
#include "PresentationList.h"
#include "PresentationListLoad.h"
#include "PresentationListRead.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::lookup {

// What a fetch of the search list hands back at its end: the list at hand, or else the list read
// whole from t591Pres. Values only.
struct PresentationListFetched {
    KeptPresentationList::Found atHand;  // its list null when the file was read
    PresentationListRead read;

    const std::shared_ptr<const PresentationList>& list() const {
        return atHand.list ? atHand.list : read.list;
    }
};

// Brings the search list on the connection db (the reads' thread's): the list at hand for the
// file's state now (kept, as kept was when the fetch was asked, or in its store), else read a
// piece at a time (PresentationListLoad, its statement opened, stepped and finished here),
// handing each ordering of the rows read so far to handOn, which answers false when the reader
// is gone (the fetch then stops, as the read does). Throws DbError as the query on t591Pres
// does, and as an interrupted statement does.
PresentationListFetched fetchPresentationList(
    data::Database& db, const KeptPresentationList::Snapshot& kept, PresentationListLoad::Pace pace,
    const std::function<bool(std::shared_ptr<const PresentationList>)>& handOn);

}  // namespace ley5127::lookup
