// How a dbase4 table reads for a statement (xBestIndex): an equality index, or a scan.

#include "data/dbf/DbasePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "data/dbf/ColumnCopy.h"
#include "data/dbf/DbaseTable.h"

namespace ley5127::data::dbf {

namespace {

// The equality constraint chosen for an index, if any.
struct Lookup {
    int constraint = -1;  // its place in aConstraint; -1: none, a scan
    int column = -1;
    double rows = 0;  // the rows expected per key
    bool unique = false;
};

// A statement that reads a memo field fails at once, naming it. colUsed has a bit for each of
// the first 63 columns; xColumn catches the others.
bool readsUnreadableField(sqlite3_vtab* tab, const Snapshot& s, const sqlite3_index_info& info) {
    for (std::size_t i = 0; i < s.header.fields.size() && i < 63; ++i) {
        if (s.header.fields[i].kind == FieldKind::Memo &&
            ((static_cast<std::uint64_t>(info.colUsed) >> i) & 1u) != 0) {
            setError(tab, unreadableFieldError(s, s.header.fields[i]));
            return true;
        }
    }
    return false;
}

// Whether constraint i is an equality on a column the index serves, in a collation its keys
// find a superset of.
bool servable(const Snapshot& s, sqlite3_index_info* info, int i) {
    const auto& c = info->aConstraint[i];
    if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ || c.iColumn < 0 ||
        static_cast<std::size_t>(c.iColumn) >= s.header.fields.size()) {
        return false;
    }
    if (!isIndexable(s.header.fields[static_cast<std::size_t>(c.iColumn)])) {
        return false;
    }
    // Text keys are folded to upper case, so both collations find a superset.
    const char* collation = sqlite3_vtab_collation(info, i);
    return collation == nullptr || sqlite3_stricmp(collation, "BINARY") == 0 ||
           sqlite3_stricmp(collation, "NOCASE") == 0;
}

// The servable constraint with the fewest rows per key (the first column on a tie).
Lookup chooseLookup(DbfVtab& vt, sqlite3_index_info* info, double records) {
    const Snapshot& s = *vt.snapshot;
    Lookup chosen;
    for (int i = 0; i < info->nConstraint; ++i) {
        if (!servable(s, info, i)) {
            continue;
        }
        const int column = info->aConstraint[i].iColumn;
        // Rows per key: known once the index is built; before, a guess that favours the
        // first column (the key of every moratorium table) and any index over a scan.
        double rows = column == 0 ? 10.0 : 25.0;
        double average = 0;
        std::uint32_t largest = 0;
        const bool known = vt.indexes->peek(s, static_cast<std::size_t>(column), average, largest);
        if (known) {
            rows = std::max(average, 1.0);
        }
        rows = std::min(rows, records);
        if (chosen.constraint < 0 || rows < chosen.rows ||
            (rows == chosen.rows && column < chosen.column)) {
            chosen = Lookup{i, column, rows, known && largest <= 1};
        }
    }
    return chosen;
}

}  // namespace

int xBestIndex(sqlite3_vtab* tab, sqlite3_index_info* info) noexcept {
    try {
        auto& vt = *static_cast<DbfVtab*>(tab);
        const Snapshot& s = *vt.snapshot;
        if (readsUnreadableField(tab, s, *info)) {
            return SQLITE_ERROR;
        }
        const double records =
            static_cast<double>(std::max<std::uint64_t>(s.header.recordCount, 1));
        const Lookup chosen = vt.useIndex ? chooseLookup(vt, info, records) : Lookup{};
        if (chosen.constraint >= 0) {
            vt.indexes->want(s, static_cast<std::size_t>(chosen.column));
            // Never omit: SQLite checks each returned row again, so index and scan agree.
            info->aConstraintUsage[chosen.constraint].argvIndex = 1;
            info->aConstraintUsage[chosen.constraint].omit = 0;
            info->idxNum = chosen.column + 1;
            info->estimatedRows = static_cast<sqlite3_int64>(std::ceil(chosen.rows));
            info->estimatedCost = 2.0 + chosen.rows;
            if (chosen.unique) {
                info->idxFlags |= SQLITE_INDEX_SCAN_UNIQUE;
            }
        } else {
            info->idxNum = 0;
            info->estimatedRows = static_cast<sqlite3_int64>(records);
            info->estimatedCost = 10.0 + records;
            // A scan of a few narrow fields may read a local copy of them instead of the file.
            const auto used = static_cast<std::uint64_t>(info->colUsed);
            if (vt.useIndex && worthCopying(s.header, used)) {
                info->idxStr = sqlite3_mprintf("%llu", static_cast<unsigned long long>(used));
                info->needToFreeIdxStr = 1;
            }
        }
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (...) {
        return SQLITE_ERROR;
    }
}

}  // namespace ley5127::data::dbf
