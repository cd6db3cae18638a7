/*
 * Runs SQL on an in-memory SQLite database with the dBASE module registered, and builds small
 * table images byte by byte. After attach has created a virtual table, query, queryError and plan
 * all pass through run, which prepares, binds and steps the statement and turns each cell into a
 * string with a type prefix. run reports a failure as text, which query and plan throw and
 * queryError returns. For the images, the fields must be set before records are added, because add
 * pads each value to its field's width and bytes writes the header from the same fields.
 */
#include "DbfTestUtil.h"

#include <algorithm>
#include <thread>

#include "data/dbf/FileReads.h"

#include <QFile>
#include <sstream>
#include <stdexcept>

#include "data/dbf/DbaseModule.h"

namespace ley5127::data::dbf::testing {

Db::Db(std::shared_ptr<IndexCache> indexes) : indexes_(std::move(indexes)) {
    // The module is registered only after the open has succeeded, as the second operand is skipped
    // otherwise. The index cache is a shared pointer, so several Db objects can work on one cache.
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        registerDbaseModule(db_, indexes_, nullptr, ley5127::testing::kTestSettle) != SQLITE_OK) {
        throw std::runtime_error("cannot open an in-memory database with the module");
    }
}

Db::~Db() {
    // The v2 form also accepts a connection with unfinished statements and closes it when the last
    // of them is finalized.
    sqlite3_close_v2(db_);
}

// Returns an empty string on success and SQLite's message on failure.
std::string Db::attach(const QString& name, const QString& folder, const QString& table,
                       bool useIndex) {
    QString quotedName = name;
    // A quote inside a quoted SQL identifier is written twice: a"b becomes "a""b".
    quotedName.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The three values are put in by one arg call, so a "%1" inside a name or folder is not
    // replaced in turn.
    const QString sql = QStringLiteral("CREATE VIRTUAL TABLE temp.\"%1\" USING %2(%3)")
                            .arg(quotedName, QString::fromLatin1(kModuleName),
                                 dbaseModuleArguments(folder, table, useIndex));
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
    std::string message;
    if (rc != SQLITE_OK) {
        // The fallback text keeps a failure from looking like success, which is the empty string.
        // SQLite allocated the message, so sqlite3_free releases it, and it accepts null as well.
        message = error != nullptr ? error : "error";
    }
    sqlite3_free(error);
    return message;
}

namespace {

void bind(sqlite3_stmt* stmt, const std::vector<QVariant>& params) {
    for (std::size_t k = 0; k < params.size(); ++k) {
        // SQLite counts parameters from 1.
        const int index = static_cast<int>(k) + 1;
        const QVariant& v = params[k];
        // Tested before the types, because a null QVariant can still carry a type and would then
        // be bound as 0 or as an empty text.
        if (v.isNull()) {
            sqlite3_bind_null(stmt, index);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(stmt, index, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(stmt, index, v.toDouble());
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, as the local array is gone before the
            // statement is stepped.
            sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()),
                              SQLITE_TRANSIENT);
        } else {
            // Takes all remaining types by their text, so a bool is bound as "true" or "false",
            // not as 1 or 0.
            const QByteArray s = v.toString().toUtf8();
            sqlite3_bind_text(stmt, index, s.constData(), static_cast<int>(s.size()),
                              SQLITE_TRANSIENT);
        }
    }
}

std::string render(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return i(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return r(sqlite3_column_double(stmt, column));
        case SQLITE_TEXT:
            return t(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
        case SQLITE_BLOB:
            // The content is left out, so two different blobs compare equal.
            return "blob";
        default:
            return kNull;
    }
}

// Runs the statement; rows, or the error message in error.
std::vector<Row> run(sqlite3* db, const std::string& sql, const std::vector<QVariant>& params,
                     std::string& error) {
    std::vector<Row> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return rows;
    }
    bind(stmt, params);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            row.push_back(render(stmt, c));
        }
        rows.push_back(std::move(row));
    }
    // A step can fail after some rows were delivered. These stay in the result, so the caller has
    // to look at error before it uses them.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return rows;
}

}  // namespace

std::vector<Row> Db::query(const std::string& sql, const std::vector<QVariant>& params) {
    std::string error;
    std::vector<Row> rows = run(db_, sql, params, error);
    if (!error.empty()) {
        throw std::runtime_error(error);
    }
    return rows;
}

std::string Db::queryError(const std::string& sql, const std::vector<QVariant>& params) {
    std::string error;
    // Steps through all rows, so an error that shows at a later record is found too.
    run(db_, sql, params, error);
    return error;
}

std::string Db::plan(const std::string& sql) {
    std::string error;
    const std::vector<Row> rows = run(db_, "EXPLAIN QUERY PLAN " + sql, {}, error);
    if (!error.empty()) {
        throw std::runtime_error(error);
    }
    std::string text;
    for (const Row& row : rows) {
        if (!text.empty()) {
            text += " / ";
        }
        // The last column of a plan row is its description. It keeps the "t:" prefix, so a search
        // in the plan should look for a part of the text.
        text += row.back();
    }
    return text;
}

// Missing values become blanks and longer ones are cut, so each record gets one flag byte plus the
// sum of the widths. Numbers are set to the right and other types to the left: in a width of 4,
// "2" is stored as three blanks and the digit.
void HandTable::add(const std::vector<std::string>& values, char flag) {
    std::string record(1, flag);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const HandField& f = fields[k];
        std::string v = k < values.size() ? values[k] : std::string();
        const auto width = static_cast<std::size_t>(f.width);
        if (v.size() > width) {
            v.resize(width);
        }
        const std::string pad(width - v.size(), ' ');
        record += (f.type == 'N' || f.type == 'F') ? pad + v : v + pad;
    }
    records.push_back(record);
}

QByteArray HandTable::bytes() const {
    QByteArray b(32, '\0');
    b[0] = static_cast<char>(version);
    b[1] = 101;  // 2001-05-03
    b[2] = 5;
    b[3] = 3;
    // Starts at 1 for the deletion flag. With widths 4 and 3 the record length is 8 and the header
    // length 32 + 2 * 32 + 1 = 97.
    int recordLength = 1;
    for (const HandField& f : fields) {
        recordLength += f.width;
    }
    put32(b, 4, static_cast<std::uint32_t>(records.size()));
    put16(b, 8, static_cast<std::uint16_t>(32 + 32 * fields.size() + 1));
    put16(b, 10, static_cast<std::uint16_t>(recordLength));
    b[28] = static_cast<char>(indexFlag);
    b[29] = static_cast<char>(languageDriver);
    for (const HandField& f : fields) {
        QByteArray d(32, '\0');
        // A name of 11 bytes or more fills the whole space and leaves no NUL behind it. A shorter
        // one is followed by the zeros of the fresh entry.
        for (std::size_t k = 0; k < f.name.size() && k < 11; ++k) {
            d[static_cast<int>(k)] = f.name[k];
        }
        d[11] = f.type;
        d[16] = static_cast<char>(f.width);
        d[17] = static_cast<char>(f.decimals);
        b += d;
    }
    b += '\x0D';
    for (const std::string& record : records) {
        b += QByteArray(record.data(), static_cast<qsizetype>(record.size()));
    }
    b += '\x1A';
    return b;
}

// Writes the low byte first, as the format asks: 194 becomes C2 00.
void put16(QByteArray& bytes, int offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

void put32(QByteArray& bytes, int offset, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        bytes[offset + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    }
}

std::uint16_t get16(const QByteArray& bytes, int offset) {
    // The casts keep a byte above 0x7F positive. As a signed char, the 0xC1 of a header length of
    // 193 would be -63 and spoil the result.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                      static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return file.readAll();
}

std::string i(long long v) {
    return "i:" + std::to_string(v);
}

// 17 significant digits tell any two different doubles apart, so equal strings mean equal values.
// The classic locale fixes the decimal point.
std::string r(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s.precision(17);
    s << v;
    return "r:" + s.str();
}

std::string t(const std::string& v) {
    return "t:" + v;
}

// Sorts by the cell texts, so "i:10" comes before "i:2". That serves to compare results whose
// order is open, not to rank values.
std::vector<Row> sorted(std::vector<Row> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

void waitForSettledStamps() {
    // Waits 5 ms longer than the fine settle time that the Db constructor hands to the module.
    std::this_thread::sleep_for(ley5127::testing::kTestSettle.fine + std::chrono::milliseconds(5));
}

}  // namespace ley5127::data::dbf::testing
