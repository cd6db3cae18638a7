#pragma once

#include <QString>
#include <memory>

struct sqlite3;

namespace ley5127::data::dbf {

class FileReads;

// Name of the read-only dBASE IV virtual-table module.
inline constexpr const char* kModuleName = "dbase4";

// Registers the module on a connection; returns an SQLite result code. With reads, every table
// of the connection pins its file in reads' current run (data/dbf/FileReads.h); without, each
// query looks at the file afresh and nothing tells a statement that a file changed under it.
int registerDbaseModule(sqlite3* db, std::shared_ptr<FileReads> reads = nullptr);

// The argument list of CREATE VIRTUAL TABLE ... USING dbase4(...) for a table file: the data
// folder and the source table name (the file is <name>.dbf in that folder, letter case ignored).
// useIndex false turns off the equality indexes (benchmarks compare with and without).
QString dbaseModuleArguments(const QString& folder, const QString& sourceTable,
                             bool useIndex = true);

// The path of <sourceTable>.dbf in folder, matched without regard to letter case; empty when
// there is none.
QString findDbfFile(const QString& folder, const QString& sourceTable);

}  // namespace ley5127::data::dbf
