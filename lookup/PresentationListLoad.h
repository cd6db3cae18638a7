#pragma once

#include <chrono>
#include <memory>

#include "PresentationList.h"
#include "PresentationListRead.h"

namespace ley5127::moratorium {
class PresentationNamePieces;
}

namespace ley5127::lookup {

// The search list read from t591Pres a piece at a time, for a dialog that shows the first screen
// of names while the rest arrive over a slow share, and stays usable meanwhile. Each piece is
// sized to take about the time of one piece of the pace; the rows read so far are ordered again
// once they have grown by half and the pace's refresh has passed (so a read that is quick
// orders its rows twice, not a dozen times), and all of them once the last piece is in: the
// same list and order as a read at once. It touches nothing but its connection, on the thread
// that owns it (the reads' thread, through fetchPresentationList): what it gives are values, the
// open result set stays inside.
class PresentationListLoad {
  public:
    struct Pace {
        int firstRows = 1024;
        std::chrono::milliseconds piece{25};
        std::chrono::milliseconds refresh{250};
    };

    // Reads the first piece. Throws DbError as the query on t591Pres does.
    PresentationListLoad(data::Database& db, Pace pace);
    explicit PresentationListLoad(data::Database& db) : PresentationListLoad(db, Pace()) {}
    ~PresentationListLoad();
    PresentationListLoad(const PresentationListLoad&) = delete;
    PresentationListLoad& operator=(const PresentationListLoad&) = delete;

    // Reads the next piece; a file changed since the first piece is read again from the start,
    // a few times. Throws DbError as the query on t591Pres does.
    void readPiece();
    bool finished() const { return finished_; }
    // The rows read so far in the list's order: all of them once finished.
    const std::shared_ptr<const PresentationList>& list() const { return read_.list; }
    // Once finished: the whole list with the file's states around its read, which tell whether
    // it may be kept (KeptPresentationList::readFrom).
    const PresentationListRead& read() const { return read_; }

  private:
    void start();
    void orderIfGrown();

    data::Database& db_;
    Pace pace_;
    PresentationListRead read_;
    PresentationList::FileRows rows_;
    std::unique_ptr<moratorium::PresentationNamePieces> pieces_;
    int pieceRows_;
    std::chrono::steady_clock::time_point ordered_;  // when the list was last ordered
    int restarts_ = 0;
    bool finished_ = false;
};

}  // namespace ley5127::lookup
