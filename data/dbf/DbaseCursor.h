// One pass over a dbase4 table: a scan in file order, or the rows an index gives for one key.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "data/dbf/ColumnCopy.h"
#include "data/dbf/DbaseTable.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfReader.h"
#include "data/dbf/DbfSnapshot.h"

namespace ley5127::data::dbf {

struct DbfCursor : sqlite3_vtab_cursor {
    std::shared_ptr<Snapshot> snapshot;            // the state of the file this pass reads
    std::unique_ptr<ColumnCopySource> copySource;  // when the reader reads a copy
    std::unique_ptr<RecordReader> reader;          // hands out the bytes of one record
    const Snapshot* readerSnapshot = nullptr;      // the file the reader reads
    bool lookup = false;                           // true: the rows of `index`, else a scan
    bool eof = true;                               // past the last row
    std::uint64_t row = 0;                         // the current record's number, from 0
    std::uint64_t end = 0;                         // a scan stops before this record
    const std::uint8_t* record = nullptr;          // the current record's bytes; null: none
    std::shared_ptr<const EqualityIndex> index;    // a lookup's index, kept while it reads
    std::span<const std::uint32_t> rows;           // a lookup's record numbers
    std::size_t position = 0;                      // the lookup's place in `rows`
    std::string text;                              // scratch for keys and converted text

    // Back to before the first row, for a new pass.
    void rewind() {
        eof = false;
        record = nullptr;
        index.reset();
        rows = {};
        position = 0;
        row = 0;
    }
};

// The callbacks of a pass but xColumn (DbaseColumns.h).
int xOpen(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out) noexcept;
int xClose(sqlite3_vtab_cursor* cursor) noexcept;
int xFilter(sqlite3_vtab_cursor* cursor, int idxNum, const char* idxStr, int argc,
            sqlite3_value** argv) noexcept;
int xNext(sqlite3_vtab_cursor* cursor) noexcept;
int xEof(sqlite3_vtab_cursor* cursor) noexcept;
int xRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) noexcept;

}  // namespace ley5127::data::dbf
