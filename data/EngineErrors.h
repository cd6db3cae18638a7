#pragma once

#include <functional>

#include "DbError.h"

struct sqlite3;

namespace ley5127::data {

// Why a linked table's file could not be attached, when it could not; null otherwise.
using AttachFailureLookup = std::function<const DbError*(const QString& table)>;

// Turns the connection's last SQLite error into the program's error numbers. A table that has no
// definition is 3078 whatever the statement; a linked table whose file could not be attached
// reports why (attachFailure, when given, says).
DbError engineError(sqlite3* db, int resultCode, const AttachFailureLookup& attachFailure = {});

// Description of error 3078 for a table name.
QString tableNotFoundText(const QString& table);

// Error 3265: a column the rows do not have.
DbError itemNotFound(const QString& column);

}  // namespace ley5127::data
