// A linked dbase4 table: its header read at CREATE VIRTUAL TABLE and its file pinned once in each
// run.
#pragma once

#include <sqlite3.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "data/dbf/DbfReader.h"
#include "data/dbf/DbfSnapshot.h"
#include "data/dbf/FileReads.h"
#include "data/dbf/IndexCache.h"
#include "data/dbf/PassWatch.h"

namespace ley5127::data::dbf {

// What the module holds on a connection (its client data) and hands to each table there.
struct DbaseModuleState {
    std::shared_ptr<IndexCache> indexes;     // shared by the connections handed the same one
    std::shared_ptr<FileReads> reads;        // null: every query looks at its file afresh
    SettleTimes settle;                      // when a stamp is settled (the reads' when given)
    std::shared_ptr<const PassWatch> watch;  // the connection's; null: passes run unwatched
};

// One linked table.
struct DbfVtab : sqlite3_vtab {
    QString folder;                          // the data folder the table was linked from
    QString table;                           // the table's name as linked, without ".dbf"
    QString path;                            // the file found for it
    bool useIndex = true;                    // whether equality lookups may use an index
    std::shared_ptr<Snapshot> snapshot;      // the state of the file the current run reads
    std::shared_ptr<IndexCache> indexes;     // the module's, kept while the table lives
    std::shared_ptr<FileReads> reads;        // of the connection; null: every query looks afresh
    std::uint64_t pinnedRun = 0;             // the run that pinned the snapshot
    SettleTimes settle;                      // the module's
    std::shared_ptr<const PassWatch> watch;  // the module's
};

ReadRun* currentRun(const DbfVtab& vt);

// Sets the message of the table's error.
void setError(sqlite3_vtab* vtab, const std::string& message);

// A problem of a file caught while it is written: an error of the query, and the statement is
// run again once the file settles.
int unsettledError(sqlite3_vtab* vtab, const std::string& message);

// xCreate and xConnect (the table is temp: the two are one), and xDisconnect.
int xConnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
             char** errorOut) noexcept;
int xDisconnect(sqlite3_vtab* vtab) noexcept;

// The snapshot a statement reads: taken at the table's first use in the statement's run and
// kept for the rest of it. Without a run (a bare connection), taken again at every query.
int pinSnapshot(DbfVtab& vt);

// A memo field's values are in a memo file this module does not read: a statement that reads
// one would see NULL for every record. In the moratorium files it means a field whose type was
// changed, so reading it is an error naming the file and the field.
std::string unreadableFieldError(const Snapshot& s, const Field& f);

}  // namespace ley5127::data::dbf
