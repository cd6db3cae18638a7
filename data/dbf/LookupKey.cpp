// The index key a constraint value looks up: numbers, dates and texts as the index keys them.

#include "data/dbf/LookupKey.h"

#include <string_view>

#include "data/dbf/DbfIndex.h"

namespace ley5127::data::dbf {

namespace {

// A value against a number or logical field.
Probe numericProbe(sqlite3_value* value, int type, std::uint64_t& key) {
    if (type == SQLITE_INTEGER) {
        key = numberKey(static_cast<double>(sqlite3_value_int64(value)));
        return Probe::Key;
    }
    if (type == SQLITE_FLOAT) {
        key = numberKey(sqlite3_value_double(value));
        return Probe::Key;
    }
    if (type != SQLITE_TEXT) {
        return Probe::Scan;
    }
    // A numeric column compares with numeric affinity: let SQLite convert a copy.
    sqlite3_value* copy = sqlite3_value_dup(value);
    if (copy == nullptr) {
        return Probe::Scan;
    }
    Probe probe = Probe::Scan;
    const int numeric = sqlite3_value_numeric_type(copy);
    if (numeric == SQLITE_INTEGER) {
        key = numberKey(static_cast<double>(sqlite3_value_int64(copy)));
        probe = Probe::Key;
    } else if (numeric == SQLITE_FLOAT) {
        key = numberKey(sqlite3_value_double(copy));
        probe = Probe::Key;
    }
    sqlite3_value_free(copy);
    return probe;
}

// A value against a text or date field.
Probe textProbe(const Snapshot& s, const Field& f, sqlite3_value* value, int type,
                std::uint64_t& key, std::string& scratch) {
    if (type != SQLITE_TEXT) {
        return Probe::Scan;  // a number against text: leave the affinity rules to SQLite
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const std::string_view view(text == nullptr ? "" : text,
                                static_cast<std::size_t>(sqlite3_value_bytes(value)));
    if (f.kind == FieldKind::Date) {
        return dateKeyFromIso(view, key) ? Probe::Key : Probe::Nothing;
    }
    if (!s.page->fromUtf8(view, scratch)) {
        return Probe::Nothing;  // a character the code page cannot hold
    }
    key = textKey(scratch);
    return Probe::Key;
}

}  // namespace

Probe probeKey(const Snapshot& s, const Field& f, sqlite3_value* value, std::uint64_t& key,
               std::string& scratch) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) {
        return Probe::Nothing;
    }
    switch (f.kind) {
        case FieldKind::Integer:
        case FieldKind::Real:
        case FieldKind::Logical:
            return numericProbe(value, type, key);
        case FieldKind::Text:
        case FieldKind::Date:
            return textProbe(s, f, value, type, key, scratch);
        case FieldKind::Memo:
            return Probe::Scan;
    }
    return Probe::Scan;
}

}  // namespace ley5127::data::dbf
