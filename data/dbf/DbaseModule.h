// The read-only virtual-table module "dbase4" over dBASE III/IV files, registered on a connection.
#pragma once

#include <memory>

#include "data/dbf/DbaseArguments.h"
#include "data/dbf/StampSettling.h"

struct sqlite3;

namespace ley5127::data::dbf {

class FileReads;
class IndexCache;
struct PassWatch;

// Registers the module on a connection; returns an SQLite result code. Its tables take their
// equality indexes from `indexes` (not null), which connections may share: a pass over a file
// made for one serves them all. With reads, every table of the connection pins its file in
// reads' current run (data/dbf/FileReads.h); without, each query looks at the file afresh and
// nothing tells a statement that a file changed under it. A file's state is taken as settled
// (its indexes kept) by the reads' settle times, or by `settle` without reads. Its tables are
// made with the argument list of DbaseArguments.h. Their passes over a file report to `watch`
// and stop when it asks (null: never).
int registerDbaseModule(sqlite3* db, std::shared_ptr<IndexCache> indexes,
                        std::shared_ptr<FileReads> reads = nullptr, const SettleTimes& settle = {},
                        std::shared_ptr<const PassWatch> watch = nullptr);

}  // namespace ley5127::data::dbf
