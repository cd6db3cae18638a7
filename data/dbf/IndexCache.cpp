#include "data/dbf/IndexCache.h"

namespace ley5127::dbf {

IndexCache& IndexCache::instance() {
    static IndexCache* cache = new IndexCache();  // never destroyed: cursors may outlive main
    return *cache;
}

std::shared_ptr<const EqualityIndex> IndexCache::get(Snapshot& s, std::size_t column, bool settled,
                                                     IndexBuildResult& failure) {
    const std::lock_guard lock(mutex_);
    Entry& entry = entries_[{s.cacheKey, column}];
    if (!entry.trusted || !entry.matches(s)) {
        entry = Entry{s.stamp, s.head, settled, buildEqualityIndex(s.header, s.source, column)};
        ++builds_;
    }
    if (!entry.built.index) {
        failure = entry.built;
    }
    return entry.built.index;
}

bool IndexCache::peek(const Snapshot& s, std::size_t column, double& average,
                      std::uint32_t& largest) {
    const std::lock_guard lock(mutex_);
    const auto it = entries_.find({s.cacheKey, column});
    if (it == entries_.end() || !it->second.matches(s) || !it->second.built.index) {
        return false;
    }
    average = it->second.built.index->averageRowsPerKey();
    largest = it->second.built.index->maxRowsPerKey();
    return true;
}

IndexCacheStats IndexCache::stats() {
    const std::lock_guard lock(mutex_);
    IndexCacheStats st;
    st.builds = builds_;
    for (const auto& [key, entry] : entries_) {
        if (entry.built.index) {
            ++st.entries;
            st.memoryBytes += entry.built.index->memoryBytes();
        }
    }
    return st;
}

void IndexCache::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace ley5127::dbf
