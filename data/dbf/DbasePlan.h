// How a dbase4 table reads for a statement: the rows of one key from an equality index, or a scan.
#pragma once

#include <sqlite3.h>

namespace ley5127::data::dbf {

// xBestIndex: an equality constraint the index serves (idxNum: its column + 1), else a scan
// (idxNum 0; idxStr: the columns used, when a copy of them may serve it).
int xBestIndex(sqlite3_vtab* tab, sqlite3_index_info* info) noexcept;

}  // namespace ley5127::data::dbf
