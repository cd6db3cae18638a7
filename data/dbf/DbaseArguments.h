// The argument list of a dbase4 table: written for CREATE VIRTUAL TABLE, read by the module.
#pragma once

#include <QString>
#include <string>

namespace ley5127::data::dbf {

// Name of the read-only dBASE IV virtual-table module.
inline constexpr const char* kModuleName = "dbase4";

// The argument list of CREATE VIRTUAL TABLE ... USING dbase4(...) for a table file: the data
// folder and the source table name (the file is <name>.dbf in that folder, letter case ignored).
// useIndex false turns off the equality indexes (benchmarks compare with and without).
QString dbaseModuleArguments(const QString& folder, const QString& sourceTable,
                             bool useIndex = true);

// What an argument list says.
struct DbaseArguments {
    QString folder;
    QString table;
    bool useIndex = true;
};

// Reads the arguments SQLite hands the module (after the module, database and table names);
// false with the problem when they are not a list dbaseModuleArguments writes.
bool parseDbaseArguments(int argc, const char* const* argv, DbaseArguments& args,
                         std::string& error);

// The path of <sourceTable>.dbf in folder, matched without regard to letter case; empty when
// there is none.
QString findDbfFile(const QString& folder, const QString& sourceTable);

}  // namespace ley5127::data::dbf
