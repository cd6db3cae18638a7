// The read-only SQLite virtual-table module "dbase4" over dBASE III/IV files: the glue between
// SQLite and the pure reader (DbfReader, DbfIndex, CodePage). Behaviour and the handling of
// malformed files: docs/dbase-reader.md.
//
// Usage, once the module is registered on a connection (registerDbaseModule); the folder and
// the table are hexadecimal UTF-8 (dbaseModuleArguments writes them: here "/d" and "t591Det"),
// and index=0 turns the equality index off:
//
//     CREATE VIRTUAL TABLE temp.t591Det USING dbase4(folder='2f64', table='74353931446574',
//                                                    index=1);
//     SELECT NLINEA, NIMPUESDEC FROM t591Det WHERE NPRESEN = 902;  -- through the index
//     SELECT count(*) FROM t591Det;                                -- a scan
//
// The file is found in the folder without regard to letter case. Each statement pins one
// snapshot of the file (DbfSnapshot) and reads only that state of it.

#include "data/dbf/DbaseModule.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/dbf/CodePage.h"
#include "data/dbf/ColumnCopy.h"
#include "data/dbf/DbaseModuleStats.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfReader.h"
#include "data/dbf/DbfSnapshot.h"
#include "data/dbf/FileReads.h"
#include "data/dbf/IndexCache.h"

namespace ley5127::data::dbf {

namespace {

// ---- Arguments -----------------------------------------------------------------------------

QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

bool unhex(std::string_view text, QByteArray& out) {
    if (text.size() % 2 != 0) {
        return false;
    }
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!ok) {
            return false;
        }
    }
    out = QByteArray::fromHex(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

struct Arguments {
    QString folder;
    QString table;
    bool useIndex = true;
};

bool parseArguments(int argc, const char* const* argv, Arguments& args, std::string& error) {
    bool haveFolder = false;
    bool haveTable = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = trimmed(argv[i]);
        const std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos) {
            error = "argument '" + std::string(arg) + "' is not name=value";
            return false;
        }
        const std::string_view name = trimmed(arg.substr(0, eq));
        std::string_view value = trimmed(arg.substr(eq + 1));
        if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        QByteArray bytes;
        if (name == "folder" || name == "table") {
            if (!unhex(value, bytes)) {
                error = "argument " + std::string(name) + " is not hexadecimal UTF-8";
                return false;
            }
            if (name == "folder") {
                args.folder = QString::fromUtf8(bytes);
                haveFolder = true;
            } else {
                args.table = QString::fromUtf8(bytes);
                haveTable = true;
            }
        } else if (name == "index") {
            if (value != "0" && value != "1") {
                error = "argument index must be 0 or 1";
                return false;
            }
            args.useIndex = value == "1";
        } else {
            error = "unknown argument '" + std::string(name) + "'";
            return false;
        }
    }
    if (!haveFolder || !haveTable || args.table.isEmpty()) {
        error = "the arguments must name the folder and the table";
        return false;
    }
    return true;
}

// ---- The virtual table ---------------------------------------------------------------------

void setError(sqlite3_vtab* vtab, const std::string& message) {
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", message.c_str());
}

// One linked table.
struct DbfVtab : sqlite3_vtab {
    QString folder;                      // the data folder the table was linked from
    QString table;                       // the table's name as linked, without ".dbf"
    QString path;                        // the file found for it
    bool useIndex = true;                // whether equality lookups may use an index
    std::shared_ptr<Snapshot> snapshot;  // the state of the file the current run reads
    std::shared_ptr<FileReads> reads;    // of the connection; null: every query looks afresh
    std::uint64_t pinnedRun = 0;         // the run that pinned the snapshot
};

ReadRun* currentRun(const DbfVtab& vt) {
    return vt.reads ? vt.reads->current() : nullptr;
}

// A problem of a file caught while it is written: an error of the query, and the statement is
// run again once the file settles.
int unsettledError(sqlite3_vtab* vtab, const std::string& message) {
    const auto& vt = *static_cast<DbfVtab*>(vtab);
    if (ReadRun* run = currentRun(vt)) {
        run->markUnsettled(message);
    }
    setError(vtab, message);
    return SQLITE_ERROR;
}

// One pass over a table: a scan in file order, or the rows an index gives for one key.
struct DbfCursor : sqlite3_vtab_cursor {
    std::shared_ptr<Snapshot> snapshot;            // the state of the file this pass reads
    std::unique_ptr<ColumnCopySource> copySource;  // when the reader reads a copy
    std::unique_ptr<RecordReader> reader;          // hands out the bytes of one record
    const Snapshot* readerSnapshot = nullptr;      // the file the reader reads
    bool lookup = false;                           // true: the rows of `index`, else a scan
    bool eof = true;                               // past the last row
    std::uint64_t row = 0;                         // the current record's number, from 0
    std::uint64_t end = 0;                         // a scan stops before this record
    const std::uint8_t* record = nullptr;          // the current record's bytes; null: none
    std::shared_ptr<const EqualityIndex> index;    // a lookup's index, kept while it reads
    std::span<const std::uint32_t> rows;           // a lookup's record numbers
    std::size_t position = 0;                      // the lookup's place in `rows`
    std::string text;                              // scratch for keys and converted text

    // Back to before the first row, for a new pass.
    void rewind() {
        eof = false;
        record = nullptr;
        index.reset();
        rows = {};
        position = 0;
        row = 0;
    }
};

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

std::string declaration(const Snapshot& s) {
    std::string sql = "CREATE TABLE x(";
    std::string name;
    for (std::size_t i = 0; i < s.header.fields.size(); ++i) {
        const Field& f = s.header.fields[i];
        name.clear();
        s.page->appendUtf8(reinterpret_cast<const std::uint8_t*>(f.name.data()), f.name.size(),
                           name);
        if (i > 0) {
            sql += ", ";
        }
        sql += '"';
        for (char c : name) {
            sql += c;
            if (c == '"') {
                sql += '"';
            }
        }
        sql += '"';
        switch (f.kind) {
            case FieldKind::Integer:
            case FieldKind::Logical:
                sql += " INTEGER";
                break;
            case FieldKind::Real:
                sql += " REAL";
                break;
            case FieldKind::Text:
            case FieldKind::Memo:
                // Codes and names compare without regard to case in every query, as the
                // moratorium program writes them in either case.
                sql += " TEXT COLLATE NOCASE";
                break;
            case FieldKind::Date:
                sql += " TEXT";
                break;
        }
    }
    sql += ")";
    return sql;
}

int xConnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
             char** errorOut) noexcept {
    try {
        Arguments args;
        std::string error;
        if (!parseArguments(argc - 3, argv + 3, args, error)) {
            *errorOut = sqlite3_mprintf("dbase4: %s", error.c_str());
            return SQLITE_ERROR;
        }
        const QString path = findDbfFile(args.folder, args.table);
        if (path.isEmpty()) {
            const std::string wanted =
                label(QDir(args.folder).filePath(args.table + QStringLiteral(".dbf")));
            *errorOut = sqlite3_mprintf("%s: file not found", wanted.c_str());
            return SQLITE_ERROR;
        }
        const std::shared_ptr<FileReads> reads =
            aux == nullptr ? nullptr : *static_cast<std::shared_ptr<FileReads>*>(aux);
        bool cut = false;
        std::shared_ptr<Snapshot> snapshot = openSnapshot(path, error, cut);
        if (!snapshot) {
            const std::string message = label(path) + ": " + error;
            if (cut && reads && reads->current() != nullptr) {
                reads->current()->markUnsettled(message);
            }
            *errorOut = sqlite3_mprintf("%s", message.c_str());
            return SQLITE_ERROR;
        }
        const std::string ddl = declaration(*snapshot);
        if (sqlite3_declare_vtab(db, ddl.c_str()) != SQLITE_OK) {
            *errorOut = sqlite3_mprintf("%s: its field names cannot be columns: %s",
                                        snapshot->label.c_str(), sqlite3_errmsg(db));
            return SQLITE_ERROR;
        }
        auto vtab = std::make_unique<DbfVtab>();
        *static_cast<sqlite3_vtab*>(vtab.get()) = sqlite3_vtab{};
        vtab->folder = args.folder;
        vtab->table = args.table;
        vtab->path = path;
        vtab->useIndex = args.useIndex;
        vtab->snapshot = std::move(snapshot);
        vtab->reads = reads;
        *out = vtab.release();
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (const std::exception& e) {
        *errorOut = sqlite3_mprintf("dbase4: %s", e.what());
        return SQLITE_ERROR;
    }
}

int xDisconnect(sqlite3_vtab* vtab) noexcept {
    delete static_cast<DbfVtab*>(vtab);
    return SQLITE_OK;
}

enum class Refresh { Done, Failed, Unsettled };

// Takes the file as it is now: the same snapshot when its stamp is unchanged and was settled
// when the header was read, else the header read again.
Refresh refresh(DbfVtab& vt, std::string& error) {
    FileStamp now;
    if (!readFileStamp(vt.path, now)) {
        // Gone, replaced by a file of another letter case, or between a delete and a copy.
        const QString again = findDbfFile(vt.folder, vt.table);
        if (again.isEmpty() || !readFileStamp(again, now)) {
            error = label(vt.path) + ": the file can no longer be read";
            return Refresh::Unsettled;
        }
        vt.path = again;
    }
    if (now == vt.snapshot->stamp && vt.path == vt.snapshot->path && vt.snapshot->settled) {
        return Refresh::Done;
    }
    std::string problem;
    bool cut = false;
    std::shared_ptr<Snapshot> fresh = openSnapshot(vt.path, problem, cut);
    if (!fresh) {
        error = label(vt.path) + ": " + problem;
        return cut ? Refresh::Unsettled : Refresh::Failed;
    }
    if (!sameFields(vt.snapshot->header, fresh->header)) {
        error = fresh->label +
                ": its field list changed since the table was attached; link the table again";
        return Refresh::Failed;
    }
    vt.snapshot = std::move(fresh);
    return Refresh::Done;
}

// The snapshot a statement reads: taken at the table's first use in the statement's run and
// kept for the rest of it. Without a run (a bare connection), taken again at every query.
int pinSnapshot(DbfVtab& vt) {
    ReadRun* run = currentRun(vt);
    if (run != nullptr && vt.pinnedRun == run->id()) {
        return SQLITE_OK;
    }
    std::string error;
    switch (refresh(vt, error)) {
        case Refresh::Done:
            break;
        case Refresh::Failed:
            setError(&vt, error);
            return SQLITE_ERROR;
        case Refresh::Unsettled:
            return unsettledError(&vt, error);
    }
    const Snapshot& s = *vt.snapshot;
    if (run != nullptr) {
        run->pin(vt.snapshot, nowNs());
        vt.pinnedRun = run->id();
    }
    if (s.shortOfCount()) {
        return unsettledError(&vt, s.label + ": the header counts " +
                                       std::to_string(s.header.declaredRecords) +
                                       " records and the file holds " +
                                       std::to_string(s.header.recordsInFile) + " whole records");
    }
    return SQLITE_OK;
}

// A memo field's values are in a memo file this module does not read: a statement that reads
// one would see NULL for every record. In the moratorium files it means a field whose type was
// changed, so reading it is an error naming the file and the field.
std::string unreadableFieldError(const Snapshot& s, const Field& f) {
    return s.label + ": field " +
           printable(reinterpret_cast<const std::uint8_t*>(f.name.data()), f.name.size()) +
           " is of type '" + printable(reinterpret_cast<const std::uint8_t*>(&f.type), 1) +
           "', whose values this program cannot read";
}

int xBestIndex(sqlite3_vtab* tab, sqlite3_index_info* info) noexcept {
    try {
        auto& vt = *static_cast<DbfVtab*>(tab);
        const Snapshot& s = *vt.snapshot;
        // colUsed has a bit for each of the first 63 columns; xColumn catches the others.
        for (std::size_t i = 0; i < s.header.fields.size() && i < 63; ++i) {
            if (s.header.fields[i].kind == FieldKind::Memo &&
                ((static_cast<std::uint64_t>(info->colUsed) >> i) & 1u) != 0) {
                setError(tab, unreadableFieldError(s, s.header.fields[i]));
                return SQLITE_ERROR;
            }
        }
        const double records =
            static_cast<double>(std::max<std::uint64_t>(s.header.recordCount, 1));
        int chosen = -1;
        int chosenColumn = -1;
        double chosenRows = 0;
        bool unique = false;
        if (vt.useIndex) {
            for (int i = 0; i < info->nConstraint; ++i) {
                const auto& c = info->aConstraint[i];
                if (!c.usable || c.op != SQLITE_INDEX_CONSTRAINT_EQ || c.iColumn < 0 ||
                    static_cast<std::size_t>(c.iColumn) >= s.header.fields.size()) {
                    continue;
                }
                if (!isIndexable(s.header.fields[static_cast<std::size_t>(c.iColumn)])) {
                    continue;
                }
                // Text keys are folded to upper case, so both collations find a superset.
                const char* collation = sqlite3_vtab_collation(info, i);
                if (collation != nullptr && sqlite3_stricmp(collation, "BINARY") != 0 &&
                    sqlite3_stricmp(collation, "NOCASE") != 0) {
                    continue;
                }
                // Rows per key: known once the index is built; before, a guess that favours the
                // first column (the key of every moratorium table) and any index over a scan.
                double rows = c.iColumn == 0 ? 10.0 : 25.0;
                double average = 0;
                std::uint32_t largest = 0;
                const bool known = IndexCache::instance().peek(
                    s, static_cast<std::size_t>(c.iColumn), average, largest);
                if (known) {
                    rows = std::max(average, 1.0);
                }
                rows = std::min(rows, records);
                if (chosen < 0 || rows < chosenRows ||
                    (rows == chosenRows && c.iColumn < chosenColumn)) {
                    chosen = i;
                    chosenColumn = c.iColumn;
                    chosenRows = rows;
                    unique = known && largest <= 1;
                }
            }
        }
        if (chosen >= 0) {
            IndexCache::instance().want(s, static_cast<std::size_t>(chosenColumn));
            // Never omit: SQLite checks each returned row again, so index and scan agree.
            info->aConstraintUsage[chosen].argvIndex = 1;
            info->aConstraintUsage[chosen].omit = 0;
            info->idxNum = chosenColumn + 1;
            info->estimatedRows = static_cast<sqlite3_int64>(std::ceil(chosenRows));
            info->estimatedCost = 2.0 + chosenRows;
            if (unique) {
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
    delete static_cast<DbfCursor*>(cursor);
    return SQLITE_OK;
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

enum class Probe { Nothing, Key, Scan };

// The index key of a constraint value, or Nothing when no record can equal it, or Scan when
// the value's type is one the index does not serve (SQLite then filters a full scan).
Probe probeKey(const Snapshot& s, const Field& f, sqlite3_value* value, std::uint64_t& key,
               std::string& scratch) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) {
        return Probe::Nothing;
    }
    switch (f.kind) {
        case FieldKind::Integer:
        case FieldKind::Real:
        case FieldKind::Logical: {
            if (type == SQLITE_INTEGER) {
                key = numberKey(static_cast<double>(sqlite3_value_int64(value)));
                return Probe::Key;
            }
            if (type == SQLITE_FLOAT) {
                key = numberKey(sqlite3_value_double(value));
                return Probe::Key;
            }
            if (type == SQLITE_TEXT) {
                // A numeric column compares with numeric affinity: let SQLite convert a copy.
                sqlite3_value* copy = sqlite3_value_dup(value);
                if (copy == nullptr) {
                    return Probe::Scan;
                }
                Probe probe = Probe::Scan;
                const int numeric = sqlite3_value_numeric_type(copy);
                if (numeric == SQLITE_INTEGER) {
                    key = numberKey(static_cast<double>(sqlite3_value_int64(copy)));
                    probe = Probe::Key;
                } else if (numeric == SQLITE_FLOAT) {
                    key = numberKey(sqlite3_value_double(copy));
                    probe = Probe::Key;
                }
                sqlite3_value_free(copy);
                return probe;
            }
            return Probe::Scan;
        }
        case FieldKind::Text:
        case FieldKind::Date: {
            if (type != SQLITE_TEXT) {
                return Probe::Scan;  // a number against text: leave the affinity rules to SQLite
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            const std::string_view view(text == nullptr ? "" : text,
                                        static_cast<std::size_t>(sqlite3_value_bytes(value)));
            if (f.kind == FieldKind::Date) {
                return dateKeyFromIso(view, key) ? Probe::Key : Probe::Nothing;
            }
            if (!s.page->fromUtf8(view, scratch)) {
                return Probe::Nothing;  // a character the code page cannot hold
            }
            key = textKey(scratch);
            return Probe::Key;
        }
        case FieldKind::Memo:
            return Probe::Scan;
    }
    return Probe::Scan;
}

// Reads a scan from the copy of the columns it uses when one serves this state of the file.
void readFromCopy(DbfCursor& c, const char* columnsText) {
    Snapshot& s = *c.snapshot;
    const std::uint64_t columns = std::strtoull(columnsText, nullptr, 10);
    std::shared_ptr<const ColumnCopy> copy = IndexCache::instance().copy(s, columns, s.settled);
    if (!copy) {
        return;
    }
    c.copySource = std::make_unique<ColumnCopySource>(s.header, std::move(copy));
    c.reader = std::make_unique<RecordReader>(s.header, *c.copySource);
    c.readerSnapshot = nullptr;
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
                case Probe::Key: {
                    IndexBuildResult failure;
                    c.index = IndexCache::instance().get(s, column, s.settled, failure);
                    if (!c.index) {
                        c.eof = true;
                        const std::string message = s.label + ": " + failure.error;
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
                case Probe::Scan:
                    break;
            }
        }
        c.lookup = false;
        c.end = s.header.recordCount;
        const ReadRun* run = currentRun(vt);
        if (idxNum == 0 && idxStr != nullptr && (run == nullptr || !run->inPieces())) {
            readFromCopy(c, idxStr);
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

// A value that does not read is what a record half written by another program looks like: the
// run is marked, so the statement runs again and only a value that stays so is reported.
int columnError(sqlite3_context* ctx, const DbfCursor& c, const Field& f, const std::uint8_t* bytes,
                const char* problem) {
    const std::string message = c.snapshot->label + ": " + valueError(c.row, f, bytes, problem);
    if (ReadRun* run = currentRun(*static_cast<const DbfVtab*>(c.pVtab))) {
        run->markUnsettled(message);
    }
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
    return SQLITE_ERROR;
}

// One helper per kind of field: each gives SQLite the value of field f of the current record.

// Text, converted from the file's code page; all blanks is NULL.
int textColumn(sqlite3_context* ctx, DbfCursor& c, const std::uint8_t* bytes, const Field& f) {
    const Snapshot& s = *c.snapshot;
    const std::size_t n = textLength(bytes, f.width);
    if (n == 0) {
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    bool ascii = true;
    for (std::size_t k = 0; k < n && ascii; ++k) {
        ascii = bytes[k] < 0x80;
    }
    if (ascii || s.page->isUtf8()) {
        sqlite3_result_text(ctx, reinterpret_cast<const char*>(bytes), static_cast<int>(n),
                            SQLITE_TRANSIENT);
        return SQLITE_OK;
    }
    c.text.clear();
    s.page->appendUtf8(bytes, n, c.text);
    sqlite3_result_text(ctx, c.text.data(), static_cast<int>(c.text.size()), SQLITE_TRANSIENT);
    return SQLITE_OK;
}

// A number: integer without decimals, real with them; blanks is NULL.
int numberColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
                 const Field& f) {
    const NumberValue v = decodeNumber(bytes, f.width, f.decimals);
    switch (v.kind) {
        case NumberValue::Null:
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        case NumberValue::Integer:
            sqlite3_result_int64(ctx, v.integer);
            return SQLITE_OK;
        case NumberValue::Real:
            sqlite3_result_double(ctx, v.real);
            return SQLITE_OK;
        case NumberValue::Error:
            return columnError(ctx, c, f, bytes, v.problem);
    }
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}

// A date as ISO text (YYYY-MM-DD); blanks is NULL.
int dateColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
               const Field& f) {
    char iso[10];
    switch (decodeDate(bytes, f.width, iso)) {
        case DateStatus::Null:
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        case DateStatus::Valid:
            sqlite3_result_text(ctx, iso, 10, SQLITE_TRANSIENT);
            return SQLITE_OK;
        case DateStatus::Invalid:
            return columnError(ctx, c, f, bytes, "invalid date");
    }
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}

// A logical as 1 or 0; "?" or blank is NULL.
int logicalColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
                  const Field& f) {
    const int b = decodeLogical(bytes[0]);
    if (b == -2) {
        return columnError(ctx, c, f, bytes, "invalid logical value");
    }
    if (b == -1) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_int(ctx, b);
    }
    return SQLITE_OK;
}

// A memo lives in another file, which the program never reads: a statement that reads one
// fails naming the file and the field.
int memoColumn(sqlite3_context* ctx, const DbfCursor& c, const Field& f) {
    const std::string message = unreadableFieldError(*c.snapshot, f);
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
    return SQLITE_ERROR;
}

int xColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int i) noexcept {
    try {
        auto& c = *static_cast<DbfCursor*>(cursor);
        const Snapshot& s = *c.snapshot;
        if (c.record == nullptr || i < 0 || static_cast<std::size_t>(i) >= s.header.fields.size()) {
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        }
        const Field& f = s.header.fields[static_cast<std::size_t>(i)];
        const std::uint8_t* bytes = c.record + f.offset;
        switch (f.kind) {
            case FieldKind::Text:
                return textColumn(ctx, c, bytes, f);
            case FieldKind::Integer:
            case FieldKind::Real:
                return numberColumn(ctx, c, bytes, f);
            case FieldKind::Date:
                return dateColumn(ctx, c, bytes, f);
            case FieldKind::Logical:
                return logicalColumn(ctx, c, bytes, f);
            case FieldKind::Memo:
                return memoColumn(ctx, c, f);
        }
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    } catch (...) {
        sqlite3_result_error_nomem(ctx);
        return SQLITE_NOMEM;
    }
}

int xRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) noexcept {
    *rowid = static_cast<sqlite3_int64>(static_cast<DbfCursor*>(cursor)->row + 1);
    return SQLITE_OK;
}

const sqlite3_module kModule = {
    /* iVersion */ 0,
    /* xCreate */ xConnect,
    /* xConnect */ xConnect,
    /* xBestIndex */ xBestIndex,
    /* xDisconnect */ xDisconnect,
    /* xDestroy */ xDisconnect,
    /* xOpen */ xOpen,
    /* xClose */ xClose,
    /* xFilter */ xFilter,
    /* xNext */ xNext,
    /* xEof */ xEof,
    /* xColumn */ xColumn,
    /* xRowid */ xRowid,
    /* xUpdate */ nullptr,
    /* xBegin */ nullptr,
    /* xSync */ nullptr,
    /* xCommit */ nullptr,
    /* xRollback */ nullptr,
    /* xFindFunction */ nullptr,
    /* xRename */ nullptr,
    /* xSavepoint */ nullptr,
    /* xRelease */ nullptr,
    /* xRollbackTo */ nullptr,
    /* xShadowName */ nullptr,
};

}  // namespace

int registerDbaseModule(sqlite3* db, std::shared_ptr<FileReads> reads) {
    if (!reads) {
        return sqlite3_create_module_v2(db, kModuleName, &kModule, nullptr, nullptr);
    }
    // The program's connection: its index store is trimmed before the first statement.
    IndexCache::instance().openStore();
    return sqlite3_create_module_v2(
        db, kModuleName, &kModule, new std::shared_ptr<FileReads>(std::move(reads)),
        [](void* aux) { delete static_cast<std::shared_ptr<FileReads>*>(aux); });
}

QString dbaseModuleArguments(const QString& folder, const QString& sourceTable, bool useIndex) {
    return QStringLiteral("folder='%1', table='%2', index=%3")
        .arg(hexOf(folder.toUtf8()), hexOf(sourceTable.toUtf8()),
             useIndex ? QStringLiteral("1") : QStringLiteral("0"));
}

QString findDbfFile(const QString& folder, const QString& sourceTable) {
    if (sourceTable.isEmpty() || sourceTable.contains(QLatin1Char('/')) ||
        sourceTable.contains(QLatin1Char('\\'))) {
        return {};
    }
    return findIgnoringCase(folder, sourceTable + QStringLiteral(".dbf"));
}

IndexCacheStats indexCacheStats() {
    return IndexCache::instance().stats();
}

void clearIndexCache() {
    IndexCache::instance().clear();
}

void setIndexStoreFolder(const QString& folder, std::int64_t boundBytes) {
    IndexCache::instance().setStoreFolder(folder, boundBytes);
}

}  // namespace ley5127::data::dbf
