#include "KeptPresentationList.h"

namespace ley5127::lookup {

std::shared_ptr<const PresentationList> KeptPresentationList::current(data::Database& db) {
    // Taken before the file is read: a change made after it moves the stamp when it is settled.
    std::optional<data::LinkedFileState> before = presentationFileState(db);
    if (auto list = atHand(before)) {
        return list;
    }
    const PresentationListRead read = readPresentationList(db, std::move(before));
    readFrom(read);
    return read.list;
}

std::shared_ptr<const PresentationList> KeptPresentationList::atHand(data::Database& db) {
    return atHand(presentationFileState(db));
}

std::shared_ptr<const PresentationList> KeptPresentationList::atHand(
    const std::optional<data::LinkedFileState>& state) {
    if (list_ && state && state_ == state) {
        return list_;
    }
    if (state && state->settled) {
        // Stored only from a settled state the file kept through the read: the file is still in
        // it when its state now is the same.
        if (auto stored = store_.load(*state)) {
            ++loads_;
            keep(*state, stored);
            return stored;
        }
    }
    return nullptr;
}

void KeptPresentationList::readFrom(const PresentationListRead& read) {
    ++reads_;
    if (read.stayedSettled()) {
        store_.save(*read.before, *read.list);
        keep(*read.before, read.list);
    } else {
        forget();  // read from a state that cannot be recognised again: serves this use only
    }
}

void KeptPresentationList::keep(const data::LinkedFileState& state,
                                std::shared_ptr<const PresentationList> list) {
    state_ = state;
    list_ = std::move(list);
}

void KeptPresentationList::forget() {
    state_.reset();
    list_.reset();
}

}  // namespace ley5127::lookup
