#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "PresentationList.h"
#include "PresentationListRead.h"
#include "PresentationListStore.h"
#include "data/LinkedFileState.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::lookup {

// The search list kept between openings of the dialog and between keystrokes: read and ordered
// once, and read again whenever t591Pres is not in the state it was read from (an append, a
// record rewritten, another file copied over it), by the rule that keeps the module's indexes.
// A list read from a settled state is also kept in the store, so the first opening of a later
// run on an unchanged file reads neither the file nor its order. The program builds one for the
// run and hands it to every window that opens the dialog.
class KeptPresentationList {
  public:
    // store: where lists are kept between runs (a store without a folder keeps none).
    explicit KeptPresentationList(PresentationListStore store = PresentationListStore({}))
        : store_(std::move(store)) {}
    KeptPresentationList(const KeptPresentationList&) = delete;
    KeptPresentationList& operator=(const KeptPresentationList&) = delete;

    // The list as t591Pres holds it now. Throws DbError as the query on t591Pres does (error
    // 3078 when the table is not linked).
    std::shared_ptr<const PresentationList> current(data::Database& db);

    // The list when it is at hand without reading t591Pres (kept in memory, or in the store for
    // the file's state now); null otherwise.
    std::shared_ptr<const PresentationList> atHand(data::Database& db);
    // A list found without reading t591Pres, and the state of the file it serves.
    struct Found {
        std::shared_ptr<const PresentationList> list;  // null: none at hand
        std::optional<data::LinkedFileState> state;
        bool stored = false;  // loaded from the store
    };
    // What is kept, as values: a read on the reads' thread takes it along to find the list at
    // hand there, and the list found is handed back to took().
    struct Snapshot {
        std::optional<data::LinkedFileState> state;
        std::shared_ptr<const PresentationList> list;
        PresentationListStore store;

        // The list at hand for the file in state now (kept in memory, or in the store), on any
        // thread.
        Found find(const std::optional<data::LinkedFileState>& now) const;
    };
    Snapshot snapshot() const { return {state_, list_, store_}; }
    // Keeps a list found through a snapshot (a load when it came from the store).
    void took(const Found& found);
    // The list kept in memory, whatever the file's state now; null when none.
    const std::shared_ptr<const PresentationList>& inMemory() const { return list_; }

    // A list just read whole from t591Pres: kept (and stored) only when the file stayed in one
    // settled state through the read.
    void readFrom(const PresentationListRead& read);

    // How many times the list was read from t591Pres, and loaded from the store.
    std::uint64_t reads() const { return reads_; }
    std::uint64_t loads() const { return loads_; }
    // Forgets the list in memory: the next use loads or reads it again (for benchmarks).
    void forget();

  private:
    std::shared_ptr<const PresentationList> atHand(
        const std::optional<data::LinkedFileState>& state);
    void keep(const data::LinkedFileState& state, std::shared_ptr<const PresentationList> list);

    PresentationListStore store_;
    std::optional<data::LinkedFileState> state_;
    std::shared_ptr<const PresentationList> list_;
    std::uint64_t reads_ = 0;
    std::uint64_t loads_ = 0;
};

}  // namespace ley5127::lookup
