#include "data/dbf/IndexCache.h"

namespace ley5127::data::dbf {

IndexCache::IndexCache(QString storeFolder, std::int64_t boundBytes)
    : store_(std::move(storeFolder), boundBytes) {
    store_.trim();
}

void IndexCache::want(const Snapshot& s, std::size_t column) {
    const std::lock_guard lock(mutex_);
    wanted_[s.cacheKey].insert(column);
}

IndexCache::Entry* IndexCache::candidate(const Snapshot& s, std::size_t column) {
    const Key key{s.cacheKey, column};
    if (const auto it = entries_.find(key); it != entries_.end()) {
        return &it->second;
    }
    StoredIndex stored;
    if (!store_.load(s.cacheKey, column, stored)) {
        return nullptr;
    }
    ++counts_.loads;
    Entry& entry = entries_[key];
    entry.state = std::move(stored.state);
    entry.built.index = std::move(stored.index);
    return &entry;
}

bool IndexCache::taskFor(Snapshot& s, std::size_t column, std::vector<IndexTask>& tasks) {
    Entry* entry = candidate(s, column);
    const Reuse reuse = entry == nullptr ? Reuse::Rebuild : reuseOf(entry->state, s);
    if (reuse == Reuse::Keep) {
        return false;
    }
    if (reuse == Reuse::Extend && entry->built.index) {
        tasks.push_back(IndexTask{column, entry->built.index, entry->state.records});
    } else {
        tasks.push_back(IndexTask{column, nullptr, 0});
    }
    return true;
}

std::shared_ptr<const EqualityIndex> IndexCache::get(Snapshot& s, std::size_t column, bool settled,
                                                     IndexBuildResult& failure,
                                                     const PassProgress& progress) {
    const std::lock_guard lock(mutex_);
    std::vector<IndexTask> tasks;
    if (!taskFor(s, column, tasks)) {
        const IndexBuildResult& kept = entries_[{s.cacheKey, column}].built;
        if (!kept.index) {
            failure = kept;
        }
        return kept.index;
    }
    // Every other column statements look this file up by, when the pass reads its records
    // anyway: one pass over the file serves them all, and never reads more for them.
    const std::uint64_t from = tasks.front().base ? tasks.front().baseRecords : 0;
    for (const std::size_t other : wanted_[s.cacheKey]) {
        if (other != column && taskFor(s, other, tasks) &&
            (tasks.back().base ? tasks.back().baseRecords : 0) < from) {
            tasks.pop_back();
        }
    }
    // The state is taken before the pass: a last record rewritten during it then differs from
    // the kept one at the next use, and the index is built again.
    IndexedState state;
    const bool keep = settled && indexedStateOf(s, state);
    std::vector<IndexBuildResult> results =
        buildEqualityIndexes(s.header, s.source, tasks, progress);
    if (results.front().stopped) {
        failure = results.front();
        return nullptr;
    }
    ++counts_.passes;
    IndexBuildResult asked = results.front();
    for (const IndexTask& task : tasks) {
        ++(task.base ? counts_.extensions : counts_.builds);
    }
    for (std::size_t t = 0; t < tasks.size() && keep; ++t) {
        if (results[t].index) {
            store_.save(s.cacheKey, tasks[t].column, StoredIndex{state, results[t].index});
        }
        entries_[{s.cacheKey, tasks[t].column}] = Entry{state, std::move(results[t])};
    }
    if (!asked.index) {
        failure = asked;
    }
    return asked.index;
}

std::shared_ptr<const ColumnCopy> IndexCache::copy(Snapshot& s, std::uint64_t columns, bool settled,
                                                   const PassProgress& progress) {
    const std::lock_guard lock(mutex_);
    const std::pair<std::string, std::uint64_t> key{s.cacheKey, columns};
    CopyEntry& entry = copies_[key];
    if (entry.copy && reuseOf(entry.state, s) == Reuse::Keep) {
        return entry.copy;
    }
    StoredCopy stored;
    if (store_.loadCopy(s.cacheKey, s.header, columns, stored) &&
        reuseOf(stored.state, s) == Reuse::Keep) {
        ++counts_.loads;
        entry = CopyEntry{std::move(stored.state), std::move(stored.copy)};
        return entry.copy;
    }
    IndexedState state;
    const bool keep = settled && indexedStateOf(s, state);
    std::shared_ptr<const ColumnCopy> made =
        ColumnCopy::build(s.header, s.source, columns, progress);
    ++counts_.passes;
    if (made && keep) {
        entry = CopyEntry{state, made};
        store_.saveCopy(s.cacheKey, StoredCopy{state, made});
    }
    return made;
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
    IndexCacheStats st = counts_;
    st.entries = 0;
    st.memoryBytes = 0;
    for (const auto& [key, entry] : entries_) {
        if (entry.built.index) {
            ++st.entries;
            st.memoryBytes += entry.built.index->memoryBytes();
        }
    }
    for (const auto& [key, entry] : copies_) {
        if (entry.copy) {
            ++st.copies;
            st.memoryBytes += entry.copy->memoryBytes();
        }
    }
    return st;
}

void IndexCache::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
    wanted_.clear();
    copies_.clear();
}

}  // namespace ley5127::data::dbf
