/*
 * Maps the values of a dBASE column to the numbers of the records that hold them, for equality
 * lookups. buildEqualityIndexes reads the records once for several columns: fieldKey turns each
 * value into a 64-bit key, and an IndexBuilder per column gathers the records as runs until finish
 * lays them out grouped by key. A lookup makes its key with the same key functions and passes it
 * to find, which probes a hash table for the key's id and returns that id's slice of rows. Text
 * and date keys are hashes, so two values can share one and the rows found are candidates to
 * compare. An index can also grow from a base covering the earlier records, or be taken apart by
 * parts and rebuilt and checked by fromParts.
 */
#include "data/dbf/DbfIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ley5127::data::dbf {

namespace {

// Spreads a key over all 64 bits before the slot mask takes the low ones. Small whole numbers need
// it: as doubles, 1 and 2 have only zeros in their low bits and would all start at slot 0. Each
// step can be undone, so distinct inputs stay distinct.
inline std::uint64_t mix64(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

// ASCII lower-case letters of the eight bytes raised to upper case; other bytes (code-page
// letters above 0x7F included) stay as they are.
inline std::uint64_t foldAsciiCase(std::uint64_t x) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // With the top bit cleared, no sum below carries into the next byte: the largest is 0x7F +
    // 0x1F = 0x9E.
    const std::uint64_t low = x & kLow7;
    // 'a' is 0x61 and gives exactly 0x80, while 0x60 gives 0x7F. In the next line 'z' (0x7A) gives
    // 0x7F and 0x7B gives 0x80.
    const std::uint64_t atLeastA = low + 0x1F1F1F1F1F1F1F1FULL;  // high bit: byte >= 'a'
    const std::uint64_t aboveZ = low + 0x0505050505050505ULL;    // high bit: byte > 'z'
    // The ~x drops bytes above 0x7F: 0xE1 would otherwise look like 'a' once its top bit is
    // cleared.
    const std::uint64_t lower = atLeastA & ~aboveZ & ~x & kHigh;
    return x - (lower >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

// Takes eight bytes at a time, then the rest padded with zeros: ten bytes are one full chunk and a
// tail of two. Chunks are loaded in the machine's byte order, so keys differ between machines of
// different order.
template <bool FoldCase>
std::uint64_t hashBytes(const std::uint8_t* bytes, std::size_t size) {
    const auto fold = [](std::uint64_t chunk) {
        if constexpr (FoldCase) {
            return foldAsciiCase(chunk);
        } else {
            return chunk;
        }
    };
    // The size is part of the seed because the padded tail alone cannot tell "A" from "A" followed
    // by a NUL.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ (size * 0xC2B2AE3D27D4EB4FULL);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes + i, 8);
        h = mix64(h ^ fold(chunk));
    }
    if (i < size) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes + i, size - i);
        h = mix64(h ^ fold(chunk) ^ 0xFF51AFD7ED558CCDULL);
    }
    return h;
}

}  // namespace

// Equal numbers must give equal bits, whichever type they came from: 5 and 5.0 both arrive as the
// same double. Whole numbers beyond 2^53 can round to one double and so share a key.
std::uint64_t numberKey(double value) {
    if (value == 0.0) {
        value = 0.0;  // -0.0 equals 0.0 in SQL
    }
    return std::bit_cast<std::uint64_t>(value);
}

// Exact bytes, used for dates.
std::uint64_t bytesKey(const std::uint8_t* bytes, std::size_t size) {
    return hashBytes<false>(bytes, size);
}

// Folds ASCII case only, which is what the NOCASE collation of the text columns does, so 'ab1' and
// 'AB1' share a key.
std::uint64_t textKey(const std::uint8_t* bytes, std::size_t size) {
    return hashBytes<true>(bytes, size);
}

// Rebuilds the stored form, so "2024-03-15" is hashed as "20240315" and meets the key fieldKey
// makes from the record. Any other shape returns false with key untouched. Only the digits are
// checked, not that the month and day exist.
bool dateKeyFromIso(std::string_view iso, std::uint64_t& key) {
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') {
        return false;
    }
    char raw[8];
    std::memcpy(raw, iso.data(), 4);
    std::memcpy(raw + 4, iso.data() + 5, 2);
    std::memcpy(raw + 6, iso.data() + 8, 2);
    for (char c : raw) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    key = bytesKey(reinterpret_cast<const std::uint8_t*>(raw), 8);
    return true;
}

// Sets key only with KeyStatus::Key and problem only with KeyStatus::Error. Changing how a key is
// made here means changing how lookups make theirs.
KeyStatus fieldKey(const Field& field, const std::uint8_t* bytes, std::uint64_t& key,
                   const char*& problem) {
    switch (field.kind) {
        case FieldKind::Text: {
            const std::size_t n = textLength(bytes, field.width);
            if (n == 0) {
                return KeyStatus::Null;
            }
            key = textKey(bytes, n);
            return KeyStatus::Key;
        }
        case FieldKind::Integer:
        case FieldKind::Real: {
            const NumberValue v = decodeNumber(bytes, field.width, field.decimals);
            switch (v.kind) {
                case NumberValue::Null:
                    return KeyStatus::Null;
                case NumberValue::Integer:
                    // Through double, so whole and fractional values of one column compare alike.
                    key = numberKey(static_cast<double>(v.integer));
                    return KeyStatus::Key;
                case NumberValue::Real:
                    key = numberKey(v.real);
                    return KeyStatus::Key;
                case NumberValue::Error:
                    break;
            }
            problem = v.problem;
            return KeyStatus::Error;
        }
        case FieldKind::Date: {
            // Decoded only to check the date; the key is made from the eight stored bytes, and
            // parseHeader has refused date fields of another width.
            char iso[10];
            switch (decodeDate(bytes, field.width, iso)) {
                case DateStatus::Null:
                    return KeyStatus::Null;
                case DateStatus::Valid:
                    key = bytesKey(bytes, 8);
                    return KeyStatus::Key;
                case DateStatus::Invalid:
                    break;
            }
            problem = "invalid date";
            return KeyStatus::Error;
        }
        case FieldKind::Logical: {
            const int b = decodeLogical(bytes[0]);
            if (b == -1) {
                return KeyStatus::Null;
            }
            if (b == -2) {
                problem = "invalid logical value";
                return KeyStatus::Error;
            }
            // What remains is the logical's number, keyed like one because the column is declared
            // INTEGER.
            key = numberKey(b);
            return KeyStatus::Key;
        }
        // Memo values are not read, so an index on such a column holds no records.
        case FieldKind::Memo:
            return KeyStatus::Null;
    }
    return KeyStatus::Null;
}

// Returns the key's records in file order, or an empty span. The span points into this index and
// is valid only while the index lives.
std::span<const std::uint32_t> EqualityIndex::find(std::uint64_t key) const {
    if (slots_.empty()) {
        return {};
    }
    // Probes slot after slot, wrapping at the mask. It ends because the builder keeps at least
    // half the slots empty.
    for (std::uint64_t i = mix64(key) & mask_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (s.idPlusOne == 0) {
            return {};
        }
        if (s.key == key) {
            const std::uint32_t id = s.idPlusOne - 1;
            // With starts_ {0, 3, 5}, id 1 has the two rows at positions 3 and 4.
            return {rows_.data() + starts_[id], starts_[id + 1] - starts_[id]};
        }
    }
}

// Counts capacity, not size, as that is the memory held.
std::size_t EqualityIndex::memoryBytes() const {
    return sizeof(*this) + slots_.capacity() * sizeof(Slot) +
           starts_.capacity() * sizeof(std::uint32_t) + rows_.capacity() * sizeof(std::uint32_t);
}

// Slots lie in hash order, so each key is put at its id to line up with starts. The slots
// themselves are left out; fromParts builds them again from the keys.
IndexParts EqualityIndex::parts() const {
    IndexParts p;
    p.keys.resize(keyCount());
    for (const Slot& slot : slots_) {
        if (slot.idPlusOne != 0) {
            p.keys[slot.idPlusOne - 1] = slot.key;
        }
    }
    p.starts = starts_;
    p.rows = rows_;
    return p;
}

// Grows an index key by key: seeded with a base index (whose records all come before the new
// ones), then fed (record, key) in file order.
struct IndexBuilder {
    // Not owned, like the base: both must outlive the builder, as finish still reads the base's
    // rows.
    EqualityIndex& index;
    std::vector<std::uint32_t> counts;  // per key id
    const EqualityIndex* base = nullptr;
    // The records added, in file order, as runs of consecutive records with one key: the
    // moratorium programs write a presentation's lines together, so a file of millions of
    // records is a few hundred thousand runs, and the pass writes little besides the index.
    struct Run {
        std::uint32_t firstRow;
        std::uint32_t count;
        std::uint32_t keyId;
    };
    std::vector<Run> runs;
    // A flag of its own, since 0 is a real key: the number 0 has it.
    bool havePrevious = false;
    std::uint64_t previousKey = 0;
    std::uint32_t previousId = 0;

    explicit IndexBuilder(EqualityIndex& built, const EqualityIndex* seed = nullptr)
        : index(built), base(seed) {
        if (base == nullptr || base->slots_.empty()) {
            grow();
            return;
        }
        // Copying the slots keeps the base's ids, which finish relies on when it copies rows by
        // id.
        index.slots_ = base->slots_;
        index.mask_ = base->mask_;
        counts.resize(base->keyCount());
        for (std::size_t id = 0; id < counts.size(); ++id) {
            counts[id] = base->starts_[id + 1] - base->starts_[id];
        }
    }

    // Finds the key's id or gives it the next one, so ids count up from 0 in order of first
    // appearance.
    std::uint32_t idOf(std::uint64_t key, bool& added) {
        added = false;
        // Done before probing, because growing moves the slots. With 1024 slots the table holds up
        // to 512 keys, and the next call doubles it.
        if ((counts.size() + 1) * 2 > index.slots_.size()) {
            grow();
        }
        for (std::uint64_t i = mix64(key) & index.mask_;; i = (i + 1) & index.mask_) {
            EqualityIndex::Slot& s = index.slots_[i];
            if (s.idPlusOne == 0) {
                s.key = key;
                // Stored one higher so that 0 can mark an empty slot.
                s.idPlusOne = static_cast<std::uint32_t>(counts.size() + 1);
                counts.push_back(0);
                added = true;
                return s.idPlusOne - 1;
            }
            if (s.key == key) {
                return s.idPlusOne - 1;
            }
        }
    }

    void grow() {
        // The size stays a power of two, so size - 1 works as the mask.
        const std::size_t size = index.slots_.empty() ? 1024 : index.slots_.size() * 2;
        std::vector<EqualityIndex::Slot> old = std::move(index.slots_);
        index.slots_.assign(size, EqualityIndex::Slot{0, 0, 0});
        index.mask_ = size - 1;
        for (const EqualityIndex::Slot& s : old) {
            if (s.idPlusOne != 0) {
                std::uint64_t i = mix64(s.key) & index.mask_;
                // The old keys are all different, so a free slot is enough and no key is compared.
                while (index.slots_[i].idPlusOne != 0) {
                    i = (i + 1) & index.mask_;
                }
                index.slots_[i] = s;
            }
        }
    }

    // Rows must come in rising order and after the base's. A row with the same key as the last one
    // skips the hash lookup.
    void add(std::uint32_t row, std::uint64_t key) {
        if (!havePrevious || key != previousKey) {
            bool added = false;
            previousId = idOf(key, added);
            previousKey = key;
            havePrevious = true;
        }
        ++counts[previousId];
        // Rows 10, 11 and 12 with one key make a single run. If row 13 is NULL and never added,
        // row 14 with that key starts a new run.
        if (!runs.empty() && runs.back().keyId == previousId &&
            runs.back().firstRow + runs.back().count == row) {
            ++runs.back().count;
        } else {
            runs.push_back({row, 1, previousId});
        }
    }

    // Groups the records by key, keeping file order within a key: the base's records of a key
    // first, then the ones added.
    void finish() {
        const std::size_t keys = counts.size();
        index.starts_.resize(keys + 1);
        std::uint32_t position = 0;
        // Running sums of the counts: {3, 2} gives starts {0, 3, 5}, the last entry being the
        // total.
        for (std::size_t id = 0; id < keys; ++id) {
            index.starts_[id] = position;
            position += counts[id];
            index.maxRowsPerKey_ = std::max(index.maxRowsPerKey_, counts[id]);
        }
        index.starts_[keys] = position;
        index.rows_.resize(position);
        // The counts are overwritten from here on, so finish runs once and nothing can be added
        // after it.
        std::vector<std::uint32_t>& next = counts;  // reused as the fill position per key
        for (std::size_t id = 0; id < keys; ++id) {
            next[id] = index.starts_[id];
        }
        // The base's rows go first because their records come earlier; this keeps each key's rows
        // rising, which fromParts demands.
        if (base != nullptr) {
            for (std::size_t id = 0; id < base->keyCount(); ++id) {
                for (std::uint32_t i = base->starts_[id]; i < base->starts_[id + 1]; ++i) {
                    index.rows_[next[id]++] = base->rows_[i];
                }
            }
        }
        for (const Run& run : runs) {
            std::uint32_t& place = next[run.keyId];
            for (std::uint32_t i = 0; i < run.count; ++i) {
                index.rows_[place++] = run.firstRow + i;
            }
        }
    }
};

// Checks the parts fully before use and returns null if they do not fit together or do not fit
// recordCount. The builder serves only to fill the slots; its finish is not called, as starts and
// rows are already laid out.
std::shared_ptr<const EqualityIndex> EqualityIndex::fromParts(IndexParts parts,
                                                              std::uint64_t recordCount) {
    const std::size_t keys = parts.keys.size();
    // The size is tested first, so front and back are never called on an empty vector.
    if (parts.starts.size() != keys + 1 || parts.starts.front() != 0 ||
        parts.starts.back() != parts.rows.size()) {
        return nullptr;
    }
    auto index = std::make_shared<EqualityIndex>();
    IndexBuilder builder(*index);
    for (std::size_t id = 0; id < keys; ++id) {
        bool added = false;
        // A repeated key would come back with its earlier id and not as added.
        if (builder.idOf(parts.keys[id], added) != id || !added) {
            return nullptr;
        }
        const std::uint32_t first = parts.starts[id];
        const std::uint32_t end = parts.starts[id + 1];
        // Each key needs at least one row. The upper bound is checked per key because a middle
        // entry can overshoot even when the last is right, as in {0, 9, 2} with two rows.
        if (end <= first || end > parts.rows.size()) {  // starts run forward within the rows
            return nullptr;
        }
        for (std::uint32_t i = first; i < end; ++i) {
            // Rows must exist in the table and rise strictly within a key, so a repeated record is
            // refused too.
            if (parts.rows[i] >= recordCount || (i > first && parts.rows[i] <= parts.rows[i - 1])) {
                return nullptr;
            }
        }
        index->maxRowsPerKey_ = std::max(index->maxRowsPerKey_, end - first);
    }
    index->starts_ = std::move(parts.starts);
    index->rows_ = std::move(parts.rows);
    return index;
}

namespace {

// One column's share of the pass. A null builder means the column has dropped out with an error in
// its result, while the others go on.
struct ColumnPass {
    const Field* field = nullptr;
    std::uint64_t from = 0;
    std::shared_ptr<EqualityIndex> index;
    std::unique_ptr<IndexBuilder> builder;
    IndexBuildResult result;
};

// Gives one result per task, so callers can match results to tasks by position even on failure.
std::vector<IndexBuildResult> failAll(std::size_t count, const std::string& error, bool unsettled) {
    std::vector<IndexBuildResult> results(count);
    for (IndexBuildResult& r : results) {
        r.error = error;
        r.unsettled = unsettled;
    }
    return results;
}

}  // namespace

// Results come in the order of the tasks. A damaged record or a stop fails every column; a bad
// column number or value fails only its own.
std::vector<IndexBuildResult> buildEqualityIndexes(const Header& header, ByteSource& source,
                                                   std::span<const IndexTask> tasks,
                                                   const PassProgress& progress) {
    std::vector<ColumnPass> passes(tasks.size());
    std::uint64_t from = header.recordCount;
    for (std::size_t t = 0; t < tasks.size(); ++t) {
        ColumnPass& pass = passes[t];
        const IndexTask& task = tasks[t];
        if (task.column >= header.fields.size()) {
            pass.result.error = "no such column";
            continue;
        }
        pass.field = &header.fields[task.column];
        // Starts after the records its base covers. With bases of 1000 and 600 records the pass
        // reads from record 600, and the first column skips until 1000.
        pass.from = task.base ? std::min(task.baseRecords, header.recordCount) : 0;
        pass.index = std::make_shared<EqualityIndex>();
        pass.builder = std::make_unique<IndexBuilder>(*pass.index, task.base.get());
        from = std::min(from, pass.from);
    }

    RecordReader reader(header, source);
    for (std::uint64_t r = from; r < header.recordCount; ++r) {
        // Asked at the first record and then at regular intervals; a false answer ends the pass
        // and discards what was built.
        if (progress && (r - from) % kPassProgressRecords == 0 &&
            !progress((r - from) * header.recordLength,
                      (header.recordCount - from) * header.recordLength)) {
            std::vector<IndexBuildResult> stopped = failAll(tasks.size(), "read stopped", false);
            for (IndexBuildResult& result : stopped) {
                result.stopped = true;
            }
            return stopped;
        }
        const std::uint8_t* record = reader.fetch(r);
        if (record == nullptr) {
            return failAll(tasks.size(), cutRecordError(r), true);
        }
        const RecordState state = recordState(record[0]);
        if (state == RecordState::End) {
            return failAll(tasks.size(), earlyEndError(r, header.declaredRecords), true);
        }
        // Not marked unsettled, unlike a cut or early end.
        if (state == RecordState::Invalid) {
            return failAll(tasks.size(),
                           "record " + std::to_string(r + 1) + " has an invalid deletion flag '" +
                               printable(record, 1) + "'",
                           false);
        }
        for (ColumnPass& pass : passes) {
            if (!pass.builder || r < pass.from) {
                continue;
            }
            const Field& field = *pass.field;
            std::uint64_t key = 0;
            const char* problem = nullptr;
            const KeyStatus status = fieldKey(field, record + field.offset, key, problem);
            // Deleted records with a usable key are added as well, so a reader of the rows must
            // check the deletion flag. NULL values are left out, as no equality matches them.
            if (status == KeyStatus::Key) {
                // The cast loses nothing, since recordCount is at most the header's 32-bit count.
                pass.builder->add(static_cast<std::uint32_t>(r), key);
            } else if (status == KeyStatus::Error && state == RecordState::Active) {
                // A scan reports it; a deleted record's value is never decoded.
                pass.result.error = valueError(r, field, record + field.offset, problem);
                pass.result.unsettled = true;
                // Dropping the builder makes the later records skip this column.
                pass.builder.reset();
            }
        }
    }

    // Reports the pass as complete; the answer is ignored, as nothing is left to stop.
    if (progress) {
        const std::uint64_t total = (header.recordCount - from) * header.recordLength;
        progress(total, total);
    }
    std::vector<IndexBuildResult> results;
    results.reserve(passes.size());
    for (ColumnPass& pass : passes) {
        // A column that dropped out keeps its error and a null index.
        if (pass.builder) {
            pass.builder->finish();
            pass.result.index = std::move(pass.index);
        }
        results.push_back(std::move(pass.result));
    }
    return results;
}

IndexBuildResult buildEqualityIndex(const Header& header, ByteSource& source, std::size_t column) {
    // No base, so the records are read from the first one. One task always yields one result,
    // which makes front valid.
    const IndexTask task{column, nullptr, 0};
    return std::move(buildEqualityIndexes(header, source, std::span(&task, 1)).front());
}

}  // namespace ley5127::data::dbf
