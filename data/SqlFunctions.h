#pragma once

struct sqlite3;

namespace ley5127::data {

// The dialect the program's queries rely on: LIKE with the clerk's wildcards (* ? # [...]) that
// ignores letter case for accented letters too, format(value, pattern) with the program's number
// patterns, and the collation SPANISH (accents with their base letter, ñ after n, case ignored).
int registerSqlFunctions(sqlite3* db);

}  // namespace ley5127::data
