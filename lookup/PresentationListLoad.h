#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "PresentationList.h"
#include "data/LinkedFileState.h"

namespace ley5127::moratorium {
class PresentationNamePieces;
}

namespace ley5127::lookup {

class KeptPresentationList;

// The search list read from t591Pres a piece at a time, for a dialog that shows the first screen
// of names while the rest arrive over a slow share, and stays usable meanwhile. Each piece is
// sized to take about the time of one piece of the pace; the rows read so far are ordered again
// once they have grown by half and the pace's refresh has passed (so a read that is quick
// orders its rows twice, not a dozen times), and all of them once the last piece is in: the
// same list and order as a read at once. The finished list is kept as KeptPresentationList
// keeps one.
class PresentationListLoad {
  public:
    struct Pace {
        int firstRows = 1024;
        std::chrono::milliseconds piece{25};
        std::chrono::milliseconds refresh{250};
    };

    // Reads the first piece. Throws DbError as the query on t591Pres does.
    PresentationListLoad(data::Database& db, KeptPresentationList& kept, Pace pace);
    explicit PresentationListLoad(data::Database& db, KeptPresentationList& kept)
        : PresentationListLoad(db, kept, Pace()) {}
    ~PresentationListLoad();
    PresentationListLoad(const PresentationListLoad&) = delete;
    PresentationListLoad& operator=(const PresentationListLoad&) = delete;

    // Reads the next piece; a file changed since the first piece is read again from the start,
    // a few times. Throws DbError as the query on t591Pres does.
    void readPiece();
    bool finished() const { return finished_; }
    // The rows read so far in the list's order: all of them once finished.
    const std::shared_ptr<const PresentationList>& list() const { return list_; }

  private:
    void start();
    void orderIfGrown();

    data::Database& db_;
    KeptPresentationList& kept_;
    Pace pace_;
    std::optional<data::LinkedFileState> before_;
    PresentationList::FileRows rows_;
    std::unique_ptr<moratorium::PresentationNamePieces> pieces_;
    int pieceRows_;
    std::chrono::steady_clock::time_point ordered_;  // when list_ was last ordered
    int restarts_ = 0;
    bool finished_ = false;
    std::shared_ptr<const PresentationList> list_;
};

}  // namespace ley5127::lookup
