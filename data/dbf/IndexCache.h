#pragma once

// The process-wide cache of equality indexes, shared by every dbase4 table and connection. An
// index is kept for one state of its file: the stamp (size, times, identity) taken before the
// header was read, and the header's fixed bytes (update date, record count, lengths).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "data/dbf/DbaseModuleStats.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfSnapshot.h"

namespace ley5127::dbf {

class IndexCache {
  public:
    static IndexCache& instance();

    // The index of column in the snapshot's file, built on first use; null with the problem
    // (and whether the file was cut or ended early) when it cannot be indexed. `settled` false
    // means the file changed too recently for its stamp to show a further change: the index is
    // built for this statement and not reused. Built with the lock held: a second thread wanting
    // the same index waits for it instead of building it again.
    std::shared_ptr<const EqualityIndex> get(Snapshot& s, std::size_t column, bool settled,
                                             IndexBuildResult& failure);

    // The average and largest rows per key of a built index, for xBestIndex.
    bool peek(const Snapshot& s, std::size_t column, double& average, std::uint32_t& largest);

    IndexCacheStats stats();
    void clear();

  private:
    struct Entry {
        FileStamp stamp;
        HeadBytes head{};
        bool trusted = false;
        IndexBuildResult built;
        bool matches(const Snapshot& s) const { return stamp == s.stamp && head == s.head; }
    };

    std::mutex mutex_;
    std::map<std::pair<std::string, std::size_t>, Entry> entries_;
    std::uint64_t builds_ = 0;
};

}  // namespace ley5127::dbf
