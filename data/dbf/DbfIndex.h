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

namespace ley5127::dbf {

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

  private:
    friend struct IndexBuilder;
    friend IndexBuildResult buildEqualityIndex(const Header&, ByteSource&, std::size_t);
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
    bool cut = false;   // the problem is a file cut short or ended early, as while written
};

// Walks the records in order like a scan; an end mark (0x1A flag) before the last counted
// record, an invalid deletion flag, a value the module would report as an error, or a file cut
// short is an error.
IndexBuildResult buildEqualityIndex(const Header& header, ByteSource& source, std::size_t column);

}  // namespace ley5127::dbf
