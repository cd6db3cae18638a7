// The index key a constraint value looks up, as the equality index keys the values of a field.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "data/dbf/DbfReader.h"
#include "data/dbf/DbfSnapshot.h"

namespace ley5127::data::dbf {

enum class Probe { Nothing, Key, Scan };

// The index key of a constraint value, or Nothing when no record can equal it, or Scan when
// the value's type is one the index does not serve (SQLite then filters a full scan).
Probe probeKey(const Snapshot& s, const Field& f, sqlite3_value* value, std::uint64_t& key,
               std::string& scratch);

}  // namespace ley5127::data::dbf
