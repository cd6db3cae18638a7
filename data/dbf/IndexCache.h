#pragma once

// The cache of equality indexes of dbase4 tables: the module's own state, held by every
// connection it is registered on (its client data). The program makes one for the run and hands
// it to each connection it opens, so that a pass over a file made for one connection serves the
// others; a connection opened without one has a cache of its own. An index is kept for one state
// of its file (IndexedState): the stamp taken before the header was read, the header's fixed
// bytes and field list, and the last record it covers. A later state keeps it, extends it with
// the appended records, or builds it again (reuseOf). Indexes may also be kept between runs in a
// folder (IndexStore): the program's is in the user's cache folder.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/dbf/ColumnCopy.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfSnapshot.h"
#include "data/dbf/IndexStore.h"
#include "data/dbf/IndexedState.h"

namespace ley5127::data::dbf {

// What a cache did since it was made, and what it holds now: for tests and benchmarks.
struct IndexCacheStats {
    std::uint64_t builds = 0;      // indexes built from the first record
    std::uint64_t extensions = 0;  // indexes extended with appended records
    std::uint64_t loads = 0;       // indexes and copies taken from the store folder
    std::uint64_t passes = 0;      // passes over a file's records (for indexes or a copy)
    std::size_t entries = 0;       // indexes held now
    std::size_t copies = 0;        // copies of a few fields for scans (ColumnCopy) held now
    std::size_t memoryBytes = 0;   // their memory
};

// Thread-safe: connections of several threads may share one.
class IndexCache {
  public:
    // Keeps indexes between runs in storeFolder (empty: nowhere), which is brought under
    // boundBytes at once, as a process that starts using it must.
    explicit IndexCache(QString storeFolder = {},
                        std::int64_t boundBytes = IndexStore::kDefaultBoundBytes);
    IndexCache(const IndexCache&) = delete;
    IndexCache& operator=(const IndexCache&) = delete;

    // A statement may look up column of the file: when an index of the file is built, this
    // column's is built in the same pass.
    void want(const Snapshot& s, std::size_t column);

    // The index of column in the snapshot's file; null with the problem (and whether the file
    // was cut or ended early) when it cannot be indexed. `settled` false means the file changed
    // too recently for its stamp to show a further change: the index serves this statement and
    // is neither kept nor stored. Built with the lock held: a second thread wanting the same
    // index waits for it instead of building it again. `progress` is told how far a pass has
    // got and may stop it: a stopped pass keeps nothing and fails with `stopped`.
    std::shared_ptr<const EqualityIndex> get(Snapshot& s, std::size_t column, bool settled,
                                             IndexBuildResult& failure,
                                             const PassProgress& progress = {});

    // A copy of the fields of columns (ColumnCopy) of the snapshot's file, for a scan that reads
    // only them; null when the file cannot be copied as it is (the scan then reads the file).
    // A copy serves only the exact state it was taken from (never extended: unlike an index,
    // its values are the results), and is kept, in memory and on disk, when `settled`.
    // A stopped pass gives null and keeps nothing.
    std::shared_ptr<const ColumnCopy> copy(Snapshot& s, std::uint64_t columns, bool settled,
                                           const PassProgress& progress = {});

    // The average and largest rows per key of a built index, for xBestIndex.
    bool peek(const Snapshot& s, std::size_t column, double& average, std::uint32_t& largest);

    IndexCacheStats stats();
    // Drops every index and copy held in memory (the next lookup takes the stored one or builds
    // again).
    void clear();

  private:
    struct Entry {
        IndexedState state;
        IndexBuildResult built;
        bool matches(const Snapshot& s) const {
            return state.stamp == s.stamp && state.head == s.head;
        }
    };
    using Key = std::pair<std::string, std::size_t>;
    struct CopyEntry {
        IndexedState state;
        std::shared_ptr<const ColumnCopy> copy;
    };

    // The entry of column to start from: the one in memory, else the stored one.
    Entry* candidate(const Snapshot& s, std::size_t column);
    // Adds what the column's index needs (extended or built); false when it is up to date.
    bool taskFor(Snapshot& s, std::size_t column, std::vector<IndexTask>& tasks);

    std::mutex mutex_;
    std::map<Key, Entry> entries_;
    std::map<std::string, std::set<std::size_t>> wanted_;
    std::map<std::pair<std::string, std::uint64_t>, CopyEntry> copies_;
    const IndexStore store_;
    IndexCacheStats counts_;
};

}  // namespace ley5127::data::dbf
