// A linked dbase4 table: its file found and its columns declared, and the snapshot each run pins.

#include "data/dbf/DbaseTable.h"

#include <QDir>
#include <exception>
#include <new>
#include <utility>

#include "data/dbf/DbaseArguments.h"
#include "data/dbf/StampSettling.h"

namespace ley5127::data::dbf {

namespace {

// The table's columns: one per field, named as stored, typed as docs/dbase-reader.md lists.
std::string declaration(const Snapshot& s) {
    // A name is always put in double quotes with its own quotes doubled, so a field A"B is
    // declared as "A""B" and a name that is an SQL keyword still parses.
    std::string sql = "CREATE TABLE x(";
    std::string name;
    for (std::size_t i = 0; i < s.header.fields.size(); ++i) {
        const Field& f = s.header.fields[i];
        name.clear();
        // Names are stored in the file's code page, while SQLite takes its DDL as UTF-8.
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
                // No NOCASE here: a date's text has no letters, so plain comparison is enough.
                sql += " TEXT";
                break;
        }
    }
    sql += ")";
    return sql;
}

// The file the arguments name, opened with its header read and its columns declared; null with
// the message in errorOut.
std::shared_ptr<Snapshot> openTableFile(sqlite3* db, const DbaseArguments& args,
                                        const DbaseModuleState& module, char** errorOut) {
    const QString path = findDbfFile(args.folder, args.table);
    if (path.isEmpty()) {
        const std::string wanted =
            label(QDir(args.folder).filePath(args.table + QStringLiteral(".dbf")));
        *errorOut = sqlite3_mprintf("%s: file not found", wanted.c_str());
        return nullptr;
    }
    std::string error;
    bool cut = false;
    std::shared_ptr<Snapshot> snapshot = openSnapshot(path, module.settle, error, cut);
    if (!snapshot) {
        const std::string message = label(path) + ": " + error;
        // No table exists yet to carry the error, so the run is marked here directly. A file that
        // was not cut gives a plain error and leaves the run alone.
        if (cut && module.reads && module.reads->current() != nullptr) {
            module.reads->current()->markUnsettled(message);
        }
        *errorOut = sqlite3_mprintf("%s", message.c_str());
        return nullptr;
    }
    const std::string ddl = declaration(*snapshot);
    if (sqlite3_declare_vtab(db, ddl.c_str()) != SQLITE_OK) {
        *errorOut = sqlite3_mprintf("%s: its field names cannot be columns: %s",
                                    snapshot->label.c_str(), sqlite3_errmsg(db));
        return nullptr;
    }
    return snapshot;
}

// Unsettled makes pinSnapshot mark the run as well as report the error; Failed only reports it,
// since reading again would not help.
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
        // Kept even if opening fails below. The snapshot's path then still differs from it, so the
        // next refresh reads the header again.
        vt.path = again;
    }
    // All three must hold. A stamp taken too soon after a write can stay equal through another
    // write, so an equal but unsettled stamp proves nothing.
    if (now == vt.snapshot->stamp && vt.path == vt.snapshot->path && vt.snapshot->settled) {
        return Refresh::Done;
    }
    std::string problem;
    bool cut = false;
    std::shared_ptr<Snapshot> fresh = openSnapshot(vt.path, vt.settle, problem, cut);
    if (!fresh) {
        error = label(vt.path) + ": " + problem;
        return cut ? Refresh::Unsettled : Refresh::Failed;
    }
    // SQLite was told the columns once, at connect, so a new field list would put values under the
    // wrong columns. The old snapshot stays in place on this path.
    if (!sameFields(vt.snapshot->header, fresh->header)) {
        error = fresh->label +
                ": its field list changed since the table was attached; link the table again";
        return Refresh::Failed;
    }
    // Only this table's pointer changes; another holder of the old snapshot keeps it alive.
    vt.snapshot = std::move(fresh);
    return Refresh::Done;
}

}  // namespace

// Null both without a FileReads and when it has no run in progress; callers treat the two alike.
ReadRun* currentRun(const DbfVtab& vt) {
    return vt.reads ? vt.reads->current() : nullptr;
}

// SQLite releases zErrMsg with sqlite3_free, so the text must come from its allocator, and the
// earlier message is freed first. The "%s" keeps a percent sign in a path from being read as a
// format.
void setError(sqlite3_vtab* vtab, const std::string& message) {
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", message.c_str());
}

// Marking the run is what tells this error from a lasting one, as both return SQLITE_ERROR.
// Without a run it is an ordinary error.
int unsettledError(sqlite3_vtab* vtab, const std::string& message) {
    const auto& vt = *static_cast<DbfVtab*>(vtab);
    if (ReadRun* run = currentRun(vt)) {
        run->markUnsettled(message);
    }
    setError(vtab, message);
    return SQLITE_ERROR;
}

// SQLite calls this from C, so exceptions are turned into result codes here. Nothing is pinned
// yet: the snapshot made here supplies the columns, and pinSnapshot checks it against the file at
// the first use.
int xConnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
             char** errorOut) noexcept {
    try {
        DbaseArguments args;
        std::string error;
        // The first three arguments are the module, database and table names SQLite passes itself;
        // with argc 5, two are left to parse.
        if (!parseDbaseArguments(argc - 3, argv + 3, args, error)) {
            *errorOut = sqlite3_mprintf("dbase4: %s", error.c_str());
            return SQLITE_ERROR;
        }
        const auto& module = *static_cast<const DbaseModuleState*>(aux);
        std::shared_ptr<Snapshot> snapshot = openTableFile(db, args, module, errorOut);
        if (!snapshot) {
            return SQLITE_ERROR;
        }
        snapshot->source.close();  // opened again by the first run that reads it
        // Owned here until release, so an exception while the fields are copied frees the table
        // and leaves out unset.
        auto vtab = std::make_unique<DbfVtab>();
        *static_cast<sqlite3_vtab*>(vtab.get()) = sqlite3_vtab{};
        vtab->folder = args.folder;
        vtab->table = args.table;
        // Read before the snapshot is moved into the table below.
        vtab->path = snapshot->path;
        vtab->useIndex = args.useIndex;
        vtab->snapshot = std::move(snapshot);
        vtab->indexes = module.indexes;
        vtab->reads = module.reads;
        vtab->settle = module.settle;
        vtab->watch = module.watch;
        *out = vtab.release();
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        // No message is made, as that would need memory too.
        return SQLITE_NOMEM;
    } catch (const std::exception& e) {
        *errorOut = sqlite3_mprintf("dbase4: %s", e.what());
        return SQLITE_ERROR;
    }
}

// The cast matters: sqlite3_vtab has no virtual destructor, and only deleting a DbfVtab releases
// its strings and shared pointers.
int xDisconnect(sqlite3_vtab* vtab) noexcept {
    delete static_cast<DbfVtab*>(vtab);
    return SQLITE_OK;
}

// The first call in a run refreshes and pins; later calls in that run return at once, so the table
// keeps one state even if the file changes meanwhile. Without a run, each call refreshes.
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
    // Taken after refresh, which may have replaced the snapshot.
    const Snapshot& s = *vt.snapshot;
    if (run != nullptr) {
        run->pin(vt.snapshot, nowNs());
        vt.pinnedRun = run->id();
    }
    // Fewer whole records than counted is treated as a copy still under way: with 500 counted and
    // 480 in the file, the query fails rather than return 480 rows as if complete.
    if (s.shortOfCount()) {
        return unsettledError(&vt, s.label + ": the header counts " +
                                       std::to_string(s.header.declaredRecords) +
                                       " records and the file holds " +
                                       std::to_string(s.header.recordsInFile) + " whole records");
    }
    return SQLITE_OK;
}

// The name and type are raw bytes from the file, so both pass through printable before they enter
// a message.
std::string unreadableFieldError(const Snapshot& s, const Field& f) {
    return s.label + ": field " +
           printable(reinterpret_cast<const std::uint8_t*>(f.name.data()), f.name.size()) +
           " is of type '" + printable(reinterpret_cast<const std::uint8_t*>(&f.type), 1) +
           "', whose values this program cannot read";
}

}  // namespace ley5127::data::dbf
