#include "KeptPresentationList.h"

namespace ley5127::lookup {

std::optional<data::LinkedFileState> KeptPresentationList::fileState(data::Database& db) {
    return data::linkedFileState(db, QStringLiteral("t591Pres"));
}

std::shared_ptr<const PresentationList> KeptPresentationList::current(data::Database& db) {
    // Taken before the file is read: a change made after it moves the stamp when it is settled.
    const std::optional<data::LinkedFileState> before = fileState(db);
    if (auto list = atHand(before)) {
        return list;
    }
    auto list = PresentationList::ordered(PresentationList::read(db));
    readFrom(db, before, list);
    return list;
}

std::shared_ptr<const PresentationList> KeptPresentationList::atHand(data::Database& db) {
    return atHand(fileState(db));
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

void KeptPresentationList::readFrom(data::Database& db,
                                    const std::optional<data::LinkedFileState>& before,
                                    std::shared_ptr<const PresentationList> list) {
    ++reads_;
    const std::optional<data::LinkedFileState> after = fileState(db);
    if (before && before->settled && after == before) {
        store_.save(*before, *list);
        keep(*before, std::move(list));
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
