// One pass over a dbase4 table: xFilter starts a scan or a lookup, xNext moves it on.

#include "data/dbf/DbaseCursor.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include "data/dbf/IndexCache.h"
#include "data/dbf/LookupKey.h"

namespace ley5127::data::dbf {

namespace {

// Runs a cursor callback: SQLite must never see an exception, and a reader error reaches the
// query with the file's name in its text.
template <class Call>
int guardedCursorCall(sqlite3_vtab_cursor* cursor, Call&& call) noexcept {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (const std::exception& e) {
        setError(cursor->pVtab, std::string("dbase4: ") + e.what());
        return SQLITE_ERROR;
    }
}

// Moves a scan to the first active record at or after cursor.row.
int settleScan(DbfCursor& c) {
    while (c.row < c.end) {
        const std::uint8_t* record = c.reader->fetch(c.row);
        if (record == nullptr) {
            return unsettledError(c.pVtab, c.snapshot->label + ": " + cutRecordError(c.row));
        }
        switch (recordState(record[0])) {
            case RecordState::Active:
                c.record = record;
                return SQLITE_OK;
            case RecordState::Deleted:
                ++c.row;
                continue;
            case RecordState::End:
                return unsettledError(c.pVtab,
                                      c.snapshot->label + ": " +
                                          earlyEndError(c.row, c.snapshot->header.declaredRecords));
            case RecordState::Invalid:
                setError(c.pVtab, c.snapshot->label + ": record " + std::to_string(c.row + 1) +
                                      " has an invalid deletion flag '" + printable(record, 1) +
                                      "'");
                return SQLITE_ERROR;
        }
    }
    c.eof = true;
    return SQLITE_OK;
}

// Moves a lookup to the first active record at or after cursor.position in its row list,
// reading nearby candidates together.
int settleLookup(DbfCursor& c) {
    const std::uint64_t count = c.snapshot->header.recordCount;
    while (c.position < c.rows.size()) {
        const std::uint64_t r = c.rows[c.position];
        if (r >= count) {
            ++c.position;
            continue;
        }
        if (!c.reader->isBuffered(r)) {
            std::uint64_t last = r;
            const std::uint64_t window = c.reader->blockRecords();
            for (std::size_t j = c.position + 1; j < c.rows.size() && c.rows[j] - r < window; ++j) {
                last = c.rows[j];
            }
            if (c.reader->fetch(r, last) == nullptr) {
                return unsettledError(c.pVtab, c.snapshot->label + ": " + cutRecordError(r));
            }
        }
        const std::uint8_t* record = c.reader->fetch(r);
        if (record == nullptr) {
            return unsettledError(c.pVtab, c.snapshot->label + ": " + cutRecordError(r));
        }
        switch (recordState(record[0])) {
            case RecordState::Active:
                c.row = r;
                c.record = record;
                return SQLITE_OK;
            case RecordState::End:
                return unsettledError(c.pVtab,
                                      c.snapshot->label + ": " +
                                          earlyEndError(r, c.snapshot->header.declaredRecords));
            case RecordState::Deleted:
            case RecordState::Invalid:
                break;  // changed since the index was built; the run's check sees the change
        }
        ++c.position;
    }
    c.eof = true;
    return SQLITE_OK;
}

// Starts a lookup of key in the index of column, built or extended first when it must be.
int startLookup(DbfCursor& c, IndexCache& indexes, std::size_t column, std::uint64_t key) {
    Snapshot& s = *c.snapshot;
    IndexBuildResult failure;
    const auto& vt = *static_cast<const DbfVtab*>(c.pVtab);
    c.index = indexes.get(s, column, s.settled, failure,
                          vt.watch ? vt.watch->forFile(s.path) : PassProgress{});
    if (!c.index) {
        c.eof = true;
        const std::string message = s.label + ": " + failure.error;
        if (failure.stopped) {
            setError(c.pVtab, message);
            return SQLITE_INTERRUPT;
        }
        if (failure.unsettled) {
            return unsettledError(c.pVtab, message);
        }
        setError(c.pVtab, message);
        return SQLITE_ERROR;
    }
    c.rows = c.index->find(key);
    c.lookup = true;
    return settleLookup(c);
}

// Reads a scan from the copy of the columns it uses when one serves this state of the file.
void readFromCopy(DbfCursor& c, IndexCache& indexes, const char* columnsText) {
    Snapshot& s = *c.snapshot;
    const std::uint64_t columns = std::strtoull(columnsText, nullptr, 10);
    const auto& vt = *static_cast<const DbfVtab*>(c.pVtab);
    std::shared_ptr<const ColumnCopy> copy =
        indexes.copy(s, columns, s.settled, vt.watch ? vt.watch->forFile(s.path) : PassProgress{});
    if (!copy) {
        return;
    }
    c.copySource = std::make_unique<ColumnCopySource>(s.header, std::move(copy));
    c.reader = std::make_unique<RecordReader>(s.header, *c.copySource);
    c.readerSnapshot = nullptr;
}

}  // namespace

int xOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) noexcept {
    try {
        auto cursor = std::make_unique<DbfCursor>();
        *static_cast<sqlite3_vtab_cursor*>(cursor.get()) = sqlite3_vtab_cursor{};
        *out = cursor.release();
        return SQLITE_OK;
    } catch (...) {
        return SQLITE_NOMEM;
    }
}

int xClose(sqlite3_vtab_cursor* cursor) noexcept {
    auto* c = static_cast<DbfCursor*>(cursor);
    // A run closes its files when it ends; a statement read outside any run closes them here.
    if (c->snapshot && currentRun(*static_cast<const DbfVtab*>(c->pVtab)) == nullptr) {
        c->snapshot->source.close();
    }
    delete c;
    return SQLITE_OK;
}

int xFilter(sqlite3_vtab_cursor* cursor, int idxNum, const char* idxStr, int argc,
            sqlite3_value** argv) noexcept {
    return guardedCursorCall(cursor, [&] {
        auto& c = *static_cast<DbfCursor*>(cursor);
        auto& vt = *static_cast<DbfVtab*>(c.pVtab);
        c.rewind();
        if (const int rc = pinSnapshot(vt); rc != SQLITE_OK) {
            c.eof = true;
            return rc;
        }
        c.snapshot = vt.snapshot;
        Snapshot& s = *c.snapshot;
        if (!c.reader || c.readerSnapshot != &s) {
            c.reader = std::make_unique<RecordReader>(s.header, s.source);
            c.readerSnapshot = &s;
        }
        if (idxNum > 0 && argc == 1 && static_cast<std::size_t>(idxNum) <= s.header.fields.size()) {
            const auto column = static_cast<std::size_t>(idxNum - 1);
            std::uint64_t key = 0;
            switch (probeKey(s, s.header.fields[column], argv[0], key, c.text)) {
                case Probe::Nothing:
                    c.eof = true;
                    return SQLITE_OK;
                case Probe::Key:
                    return startLookup(c, *vt.indexes, column, key);
                case Probe::Scan:
                    break;
            }
        }
        c.lookup = false;
        c.end = s.header.recordCount;
        const ReadRun* run = currentRun(vt);
        if (idxNum == 0 && idxStr != nullptr && (run == nullptr || !run->inPieces())) {
            readFromCopy(c, *vt.indexes, idxStr);
        }
        return settleScan(c);
    });
}

int xNext(sqlite3_vtab_cursor* cursor) noexcept {
    return guardedCursorCall(cursor, [&] {
        auto& c = *static_cast<DbfCursor*>(cursor);
        if (c.lookup) {
            ++c.position;
            return settleLookup(c);
        }
        ++c.row;
        return settleScan(c);
    });
}

int xEof(sqlite3_vtab_cursor* cursor) noexcept {
    return static_cast<DbfCursor*>(cursor)->eof ? 1 : 0;
}

int xRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) noexcept {
    *rowid = static_cast<sqlite3_int64>(static_cast<DbfCursor*>(cursor)->row + 1);
    return SQLITE_OK;
}

}  // namespace ley5127::data::dbf
