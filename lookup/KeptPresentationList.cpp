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
    const Found found = snapshot().find(state);
    took(found);
    return found.list;
}

KeptPresentationList::Found KeptPresentationList::Snapshot::find(
    const std::optional<data::LinkedFileState>& now) const {
    if (list && now && state == now) {
        return {list, now, false};
    }
    if (now && now->settled) {
        // Stored only from a settled state the file kept through the read: the file is still in
        // it when its state now is the same.
        if (auto stored = store.load(*now)) {
            return {std::move(stored), now, true};
        }
    }
    return {};
}

void KeptPresentationList::took(const Found& found) {
    if (!found.list || !found.state) {
        return;
    }
    if (found.stored) {
        ++loads_;
    }
    keep(*found.state, found.list);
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
