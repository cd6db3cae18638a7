// The value of a dbase4 table's column in the current record, decoded for SQLite (xColumn).
#pragma once

#include <sqlite3.h>

namespace ley5127::data::dbf {

// Text converted to UTF-8, numbers, ISO dates and logicals; blanks as NULL; a value that does
// not read is an error naming the file, the record and the field.
int xColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int i) noexcept;

}  // namespace ley5127::data::dbf
