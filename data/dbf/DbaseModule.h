// The read-only virtual-table module "dbase4" over dBASE III/IV files, registered on a connection.
#pragma once

#include <memory>

#include "data/dbf/DbaseArguments.h"

struct sqlite3;

namespace ley5127::data::dbf {

class FileReads;
class IndexCache;

// Registers the module on a connection; returns an SQLite result code. Its tables take their
// equality indexes from `indexes` (not null), which connections may share: a pass over a file
// made for one serves them all. With reads, every table of the connection pins its file in
// reads' current run (data/dbf/FileReads.h); without, each query looks at the file afresh and
// nothing tells a statement that a file changed under it. Its tables are made with the argument
// list of DbaseArguments.h.
int registerDbaseModule(sqlite3* db, std::shared_ptr<IndexCache> indexes,
                        std::shared_ptr<FileReads> reads = nullptr);

}  // namespace ley5127::data::dbf
