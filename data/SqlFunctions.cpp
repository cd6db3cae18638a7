#include "SqlFunctions.h"

#include <sqlite3.h>

#include <string_view>

#include "LikePattern.h"
#include "SpanishCollation.h"
#include "common/NumberFormat.h"

namespace ley5127::data {

namespace {

std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text == nullptr
               ? std::string_view()
               : std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

void deletePattern(void* pattern) {
    delete static_cast<LikePattern*>(pattern);
}

// like(pattern, text): SQLite's call for "text LIKE pattern". The compiled pattern is kept with
// the statement while the pattern argument stays the same.
void likeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0));
    if (pattern == nullptr) {
        pattern = new LikePattern(textOf(argv[0]));
        sqlite3_set_auxdata(context, 0, pattern, deletePattern);
        // SQLite may drop the aux data at once; fetch it again to know whether it survived.
        pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(context, 0));
        if (pattern == nullptr) {
            const LikePattern once(textOf(argv[0]));
            sqlite3_result_int(context, once.matches(textOf(argv[1])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(context, pattern->matches(textOf(argv[1])) ? 1 : 0);
}

// format(value, pattern) with the program's number patterns; text passes unchanged.
void formatFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    const std::string_view pattern = textOf(argv[1]);
    const QByteArray formatted =
        common::formatNumber(
            sqlite3_value_double(argv[0]),
            QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size())))
            .toUtf8();
    sqlite3_result_text(context, formatted.constData(), static_cast<int>(formatted.size()),
                        SQLITE_TRANSIENT);
}

int spanishCollation(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareSpanish(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

}  // namespace

int registerSqlFunctions(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_create_function(db, "format", 2, flags, nullptr, formatFunction, nullptr,
                                     nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_create_collation(db, "SPANISH", SQLITE_UTF8, nullptr, spanishCollation);
    }
    return rc;
}

}  // namespace ley5127::data
