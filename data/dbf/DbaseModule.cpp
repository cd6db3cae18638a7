// The dbase4 module's callbacks gathered for SQLite, and its registration on a connection.
//
// The read-only SQLite virtual-table module "dbase4" over dBASE III/IV files. Behaviour and the
// handling of malformed files: docs/dbase-reader.md.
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
// The file is found in the folder without regard to letter case (DbaseArguments). Each
// statement pins one snapshot of the file (DbaseTable) and reads only that state of it: a pass
// is planned by DbasePlan, run by DbaseCursor, and its values decoded by DbaseColumns.

#include "data/dbf/DbaseModule.h"

#include <sqlite3.h>

#include <utility>

#include "data/dbf/DbaseColumns.h"
#include "data/dbf/DbaseCursor.h"
#include "data/dbf/DbasePlan.h"
#include "data/dbf/DbaseTable.h"

namespace ley5127::data::dbf {

namespace {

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

int registerDbaseModule(sqlite3* db, std::shared_ptr<IndexCache> indexes,
                        std::shared_ptr<FileReads> reads, const SettleTimes& settle,
                        std::shared_ptr<const PassWatch> watch) {
    const SettleTimes tables = reads ? reads->settle() : settle;
    // The connection holds the module's state until it is closed; its tables hold it too.
    return sqlite3_create_module_v2(
        db, kModuleName, &kModule,
        new DbaseModuleState{std::move(indexes), std::move(reads), tables, std::move(watch)},
        [](void* state) { delete static_cast<DbaseModuleState*>(state); });
}

}  // namespace ley5127::data::dbf
