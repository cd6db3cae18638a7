#pragma once

#include "DbError.h"

struct sqlite3;

namespace ley5127::data {

class TableDefs;

// Turns the connection's last SQLite error into the program's error numbers. A table that has no
// definition is 3078 whatever the statement; a linked table whose file could not be attached
// reports why (definitions may name it).
DbError engineError(sqlite3* db, int resultCode, const TableDefs* definitions = nullptr);

// Description of error 3078 for a table name.
QString tableNotFoundText(const QString& table);

}  // namespace ley5127::data
