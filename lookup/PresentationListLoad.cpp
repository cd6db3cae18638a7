#include "PresentationListLoad.h"

#include <algorithm>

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

PresentationListLoad::PresentationListLoad(data::Database& db, Pace pace)
    : db_(db), pace_(pace), pieceRows_(pace.firstRows) {
    start();
}

PresentationListLoad::~PresentationListLoad() = default;

void PresentationListLoad::start() {
    // Taken before the file is read: a change made after it moves the stamp when it is settled.
    std::optional<data::LinkedFileState> before = presentationFileState(db_);
    pieces_ = std::make_unique<moratorium::PresentationNamePieces>(
        db_, pace_.firstRows, [this] { rows_.clear(); },
        [this](const QVariant& nPresen, std::optional<std::string_view> cApyNom) {
            rows_.add(nPresen, cApyNom);
        });
    read_ = {nullptr, std::move(before), std::nullopt};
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
            read_ = readPresentationList(db_, presentationFileState(db_));
            finished_ = true;
            rows_.clear();
            pieces_.reset();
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
        read_.list = PresentationList::ordered(rows_);
        read_.after = presentationFileState(db_);
        finished_ = true;
        rows_.clear();
        pieces_.reset();
        return;
    }
    // Ordered again only when the rows have grown by half (all the orderings together cost
    // about two of the whole list) and the screen has shown the last ones for a while.
    const std::size_t shown = read_.list ? static_cast<std::size_t>(read_.list->size()) : 0;
    if (!read_.list ||
        (rows_.size() >= shown + shown / 2 && Clock::now() - ordered_ >= pace_.refresh)) {
        read_.list = PresentationList::ordered(rows_);
        ordered_ = Clock::now();
    }
}

}  // namespace ley5127::lookup
