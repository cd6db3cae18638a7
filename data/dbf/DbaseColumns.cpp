// The values of a dbase4 table's columns: each kind of field decoded from the current record.

#include "data/dbf/DbaseColumns.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/dbf/DbaseCursor.h"

namespace ley5127::data::dbf {

namespace {

// A value that does not read is what a record half written by another program looks like: the
// run is marked, so the statement runs again and only a value that stays so is reported.
int columnError(sqlite3_context* ctx, const DbfCursor& c, const Field& f, const std::uint8_t* bytes,
                const char* problem) {
    const std::string message = c.snapshot->label + ": " + valueError(c.row, f, bytes, problem);
    if (ReadRun* run = currentRun(*static_cast<const DbfVtab*>(c.pVtab))) {
        run->markUnsettled(message);
    }
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
    return SQLITE_ERROR;
}

// One helper per kind of field: each gives SQLite the value of field f of the current record.

// Text, converted from the file's code page; all blanks is NULL.
int textColumn(sqlite3_context* ctx, DbfCursor& c, const std::uint8_t* bytes, const Field& f) {
    const Snapshot& s = *c.snapshot;
    const std::size_t n = textLength(bytes, f.width);
    if (n == 0) {
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    bool ascii = true;
    for (std::size_t k = 0; k < n && ascii; ++k) {
        ascii = bytes[k] < 0x80;
    }
    if (ascii || s.page->isUtf8()) {
        sqlite3_result_text(ctx, reinterpret_cast<const char*>(bytes), static_cast<int>(n),
                            SQLITE_TRANSIENT);
        return SQLITE_OK;
    }
    c.text.clear();
    s.page->appendUtf8(bytes, n, c.text);
    sqlite3_result_text(ctx, c.text.data(), static_cast<int>(c.text.size()), SQLITE_TRANSIENT);
    return SQLITE_OK;
}

// A number: integer without decimals, real with them; blanks is NULL.
int numberColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
                 const Field& f) {
    const NumberValue v = decodeNumber(bytes, f.width, f.decimals);
    switch (v.kind) {
        case NumberValue::Null:
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        case NumberValue::Integer:
            sqlite3_result_int64(ctx, v.integer);
            return SQLITE_OK;
        case NumberValue::Real:
            sqlite3_result_double(ctx, v.real);
            return SQLITE_OK;
        case NumberValue::Error:
            return columnError(ctx, c, f, bytes, v.problem);
    }
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}

// A date as ISO text (YYYY-MM-DD); blanks is NULL.
int dateColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
               const Field& f) {
    char iso[10];
    switch (decodeDate(bytes, f.width, iso)) {
        case DateStatus::Null:
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        case DateStatus::Valid:
            sqlite3_result_text(ctx, iso, 10, SQLITE_TRANSIENT);
            return SQLITE_OK;
        case DateStatus::Invalid:
            return columnError(ctx, c, f, bytes, "invalid date");
    }
    sqlite3_result_null(ctx);
    return SQLITE_OK;
}

// A logical as 1 or 0; "?" or blank is NULL.
int logicalColumn(sqlite3_context* ctx, const DbfCursor& c, const std::uint8_t* bytes,
                  const Field& f) {
    const int b = decodeLogical(bytes[0]);
    if (b == -2) {
        return columnError(ctx, c, f, bytes, "invalid logical value");
    }
    if (b == -1) {
        sqlite3_result_null(ctx);
    } else {
        sqlite3_result_int(ctx, b);
    }
    return SQLITE_OK;
}

// A memo lives in another file, which the program never reads: a statement that reads one
// fails naming the file and the field.
int memoColumn(sqlite3_context* ctx, const DbfCursor& c, const Field& f) {
    const std::string message = unreadableFieldError(*c.snapshot, f);
    sqlite3_result_error(ctx, message.c_str(), static_cast<int>(message.size()));
    return SQLITE_ERROR;
}

}  // namespace

int xColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int i) noexcept {
    try {
        auto& c = *static_cast<DbfCursor*>(cursor);
        const Snapshot& s = *c.snapshot;
        if (c.record == nullptr || i < 0 || static_cast<std::size_t>(i) >= s.header.fields.size()) {
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        }
        const Field& f = s.header.fields[static_cast<std::size_t>(i)];
        const std::uint8_t* bytes = c.record + f.offset;
        switch (f.kind) {
            case FieldKind::Text:
                return textColumn(ctx, c, bytes, f);
            case FieldKind::Integer:
            case FieldKind::Real:
                return numberColumn(ctx, c, bytes, f);
            case FieldKind::Date:
                return dateColumn(ctx, c, bytes, f);
            case FieldKind::Logical:
                return logicalColumn(ctx, c, bytes, f);
            case FieldKind::Memo:
                return memoColumn(ctx, c, f);
        }
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    } catch (...) {
        sqlite3_result_error_nomem(ctx);
        return SQLITE_NOMEM;
    }
}

}  // namespace ley5127::data::dbf
