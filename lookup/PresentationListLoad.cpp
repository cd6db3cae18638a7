#include "PresentationListLoad.h"

#include <algorithm>

#include "KeptPresentationList.h"
#include "data/DbError.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::lookup {

namespace {

using Clock = std::chrono::steady_clock;

// A file rewritten this often while its list is read is left to the read at once, which waits
// for it as every statement does.
constexpr int kMostRestarts = 3;
constexpr int kFewestPieceRows = 256;
constexpr int kMostPieceRows = 1 << 18;

}  // namespace

PresentationListLoad::PresentationListLoad(data::Database& db, KeptPresentationList& kept,
                                           Pace pace)
    : db_(db), kept_(kept), pace_(pace), pieceRows_(pace.firstRows) {
    start();
}

PresentationListLoad::~PresentationListLoad() = default;

void PresentationListLoad::start() {
    before_ = KeptPresentationList::fileState(db_);
    pieces_ = std::make_unique<moratorium::PresentationNamePieces>(
        db_, pace_.firstRows, [this] { rows_.clear(); },
        [this](const QVariant& nPresen, std::optional<std::string_view> cApyNom) {
            rows_.add(nPresen, cApyNom);
        });
    list_.reset();
    orderIfGrown();
}

void PresentationListLoad::readPiece() {
    if (finished_) {
        return;
    }
    const Clock::time_point began = Clock::now();
    try {
        pieces_->readMore(pieceRows_);
    } catch (const data::DbError& error) {
        if (error.number() != data::ErrorNumber::FileBeingWritten) {
            throw;
        }
        if (++restarts_ > kMostRestarts) {
            list_ = kept_.current(db_);
            finished_ = true;
            return;
        }
        start();
        return;
    }
    // The next piece sized to take about the pace's time, as this one read.
    const double took = std::chrono::duration<double>(Clock::now() - began).count();
    const double wanted = std::chrono::duration<double>(pace_.piece).count();
    const double scaled = took > 0 ? pieceRows_ * wanted / took : kMostPieceRows;
    pieceRows_ = static_cast<int>(std::clamp(scaled, static_cast<double>(kFewestPieceRows),
                                             static_cast<double>(kMostPieceRows)));
    orderIfGrown();
}

void PresentationListLoad::orderIfGrown() {
    if (pieces_->finished()) {
        list_ = PresentationList::ordered(rows_);
        kept_.readFrom(db_, before_, list_);
        finished_ = true;
        rows_.clear();
        pieces_.reset();
        return;
    }
    // Ordered again only when the rows have grown by half (all the orderings together cost
    // about two of the whole list) and the screen has shown the last ones for a while.
    const std::size_t shown = list_ ? static_cast<std::size_t>(list_->size()) : 0;
    if (!list_ || (rows_.size() >= shown + shown / 2 && Clock::now() - ordered_ >= pace_.refresh)) {
        list_ = PresentationList::ordered(rows_);
        ordered_ = Clock::now();
    }
}

}  // namespace ley5127::lookup
