#pragma once

// The state of a file an index was built from, and what a later state of the file allows: the
// index as it is, the index extended with the records appended since, or a new index.

#include <cstdint>
#include <vector>

#include "data/dbf/DbfSnapshot.h"
#include "data/dbf/FileStamp.h"

namespace ley5127::data::dbf {

struct IndexedState {
    FileStamp stamp;
    HeadBytes head{};
    std::vector<std::uint8_t> fieldList;
    std::uint64_t records = 0;             // the records indexed: the header's count then
    std::vector<std::uint8_t> lastRecord;  // the bytes of the last of them
};

// The state of the snapshot's file; false when its last record cannot be read (cut short).
bool indexedStateOf(Snapshot& s, IndexedState& state);

enum class Reuse : std::uint8_t {
    Keep,     // the file is as it was
    Extend,   // records were appended and nothing before them is seen to have changed
    Rebuild,  // anything else
};

// Appended means: the same file (device and inode), not shorter, the same field list, the same
// header but for its date and a higher record count, and the previously last record's bytes
// unchanged (read again from the file).
Reuse reuseOf(const IndexedState& built, Snapshot& now);

}  // namespace ley5127::data::dbf
