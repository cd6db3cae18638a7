#pragma once

// The equality index of one column: for each key, the numbers of the active records holding it,
// in file order. Built straight from the record bytes in one pass (no SQLite), so it costs about
// one scan of the file. Plain C++.
//
// Keys are 64-bit: equal SQL values always give equal keys (integer 5 and real 5.0 both give the
// key of 5.0; texts give a hash of their raw bytes, which the code page maps one-to-one to the
// UTF-8 text). Different values may share a key (a hash collision, or two integers beyond 2^53
// that round to the same double): the module never tells SQLite to omit its own test of the
// constraint, so such extra candidates are filtered out and results match a scan exactly.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

// The key of a number (its double, -0.0 taken as 0.0).
std::uint64_t numberKey(double value);
// The key of raw text bytes (a 64-bit hash).
std::uint64_t bytesKey(const std::uint8_t* bytes, std::size_t size);
inline std::uint64_t bytesKey(std::string_view s) {
    return bytesKey(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}
// The key of stored text bytes, ASCII letters folded to upper case: text columns compare without
// regard to case, so "ib" and "IB" must find the same records.
std::uint64_t textKey(const std::uint8_t* bytes, std::size_t size);
inline std::uint64_t textKey(std::string_view s) {
    return textKey(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}
// The key of an ISO date text "YYYY-MM-DD" (the key of its raw "YYYYMMDD"); false when the text
// does not have that exact shape, so that no date field can equal it.
bool dateKeyFromIso(std::string_view iso, std::uint64_t& key);

inline bool isIndexable(const Field& field) {
    return field.kind != FieldKind::Memo;
}

enum class KeyStatus : std::uint8_t { Null, Key, Error };
// The key of a field value as the module would return it; Null for SQL NULL (never matched by
// `=`), Error (with a static problem text) when the module would report an error for it.
KeyStatus fieldKey(const Field& field, const std::uint8_t* bytes, std::uint64_t& key,
                   const char*& problem);

struct IndexBuildResult;
struct IndexTask;

// An index as plain arrays: the key of each key id, where its records start in rows (one more
// entry than keys), and the record numbers grouped by key.
struct IndexParts {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> rows;
};

class EqualityIndex {
  public:
    // The records holding the key, in increasing order; empty when none.
    std::span<const std::uint32_t> find(std::uint64_t key) const;

    std::size_t keyCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    std::size_t rowCount() const { return rows_.size(); }
    std::uint32_t maxRowsPerKey() const { return maxRowsPerKey_; }
    double averageRowsPerKey() const {
        return keyCount() == 0 ? 0.0
                               : static_cast<double>(rowCount()) / static_cast<double>(keyCount());
    }
    std::size_t memoryBytes() const;

    IndexParts parts() const;
    // Null when the parts do not form an index (a key twice, starts out of order, rows out of
    // order within a key or beyond recordCount).
    static std::shared_ptr<const EqualityIndex> fromParts(IndexParts parts,
                                                          std::uint64_t recordCount);

  private:
    friend struct IndexBuilder;
    struct Slot {
        std::uint64_t key;
        std::uint32_t idPlusOne;  // 0: empty slot
        std::uint32_t unused;
    };
    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::vector<std::uint32_t> starts_;  // key id -> first position in rows_; keyCount()+1 entries
    std::vector<std::uint32_t> rows_;
    std::uint32_t maxRowsPerKey_ = 0;
};

struct IndexBuildResult {
    std::shared_ptr<const EqualityIndex> index;
    std::string error;  // when index is null: the problem (without the file name)
    // The problem is one a file shows while another program writes it: cut short, ended early,
    // or a value that does not read (a record half written). The statement is run again.
    bool unsettled = false;
    bool stopped = false;  // the pass was stopped by its progress: nothing of it is kept
};

// One column of an index pass: built from the first record, or the index `base` of the file's
// first `baseRecords` records extended with the records after them.
struct IndexTask {
    std::size_t column = 0;
    std::shared_ptr<const EqualityIndex> base;
    std::uint64_t baseRecords = 0;
};

// Builds the indexes of several columns of one file in one pass over the records they need,
// walking them in order like a scan. Deleted records are indexed too (a lookup checks the flag
// when it reads the record), so a record recalled in place is found. An end mark (0x1A flag)
// before the last counted record, an invalid deletion flag or a file cut short fails every
// task; a value the module would report as an error in an active record fails its column only.
// `progress`, when given, is told how far the pass has got and may stop it.
std::vector<IndexBuildResult> buildEqualityIndexes(const Header& header, ByteSource& source,
                                                   std::span<const IndexTask> tasks,
                                                   const PassProgress& progress = {});

IndexBuildResult buildEqualityIndex(const Header& header, ByteSource& source, std::size_t column);

}  // namespace ley5127::data::dbf
