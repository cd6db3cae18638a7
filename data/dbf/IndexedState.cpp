#include "data/dbf/IndexedState.h"

#include <algorithm>

namespace ley5127::data::dbf {

namespace {

// Bytes 1 to 3 hold the date of the last update, 4 to 7 the record count: an append changes
// both and nothing else of the fixed header.
constexpr std::size_t kAfterCount = 8;

bool readRecord(Snapshot& s, std::uint64_t r, std::vector<std::uint8_t>& bytes) {
    bytes.resize(s.header.recordLength);
    const std::uint64_t offset = s.header.headerLength + r * s.header.recordLength;
    return s.source.readAt(offset, bytes.data(), bytes.size()) == bytes.size();
}

}  // namespace

bool indexedStateOf(Snapshot& s, IndexedState& state) {
    state.stamp = s.stamp;
    state.head = s.head;
    state.fieldList = s.fieldList;
    state.records = s.header.recordCount;
    state.lastRecord.clear();
    return state.records == 0 || readRecord(s, state.records - 1, state.lastRecord);
}

Reuse reuseOf(const IndexedState& built, Snapshot& now) {
    if (built.fieldList != now.fieldList) {
        return Reuse::Rebuild;
    }
    if (built.stamp == now.stamp && built.head == now.head) {
        return Reuse::Keep;
    }
    const bool sameFile = built.stamp.sameFile(now.stamp);
    const bool sameFixedHeader = built.head[0] == now.head[0] &&
                                 std::equal(built.head.begin() + kAfterCount, built.head.end(),
                                            now.head.begin() + kAfterCount);
    if (!sameFile || now.stamp.size < built.stamp.size || !sameFixedHeader ||
        now.header.recordCount <= built.records || built.records == 0) {
        return Reuse::Rebuild;
    }
    std::vector<std::uint8_t> last;
    if (!readRecord(now, built.records - 1, last) || last != built.lastRecord) {
        return Reuse::Rebuild;
    }
    return Reuse::Extend;
}

}  // namespace ley5127::data::dbf
