#pragma once

// Helpers of the dBASE module tests: a raw in-memory SQLite connection with the module, query
// results rendered as text with their SQL types, and hand-made dBASE bytes for the headers
// python3-dbf does not write (dBASE IV 0x8B, F fields) and for malformed files.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/dbf/IndexCache.h"
#include "support/DbfFixture.h"
#include "support/TestSettle.h"

namespace ley5127::data::dbf::testing {

// A table for python3-dbf (tests/support/DbfFixture.h).
inline ley5127::testing::DbfTable dbfTable(const QString& name,
                                           const QList<QVariantMap>& rows = {}) {
    ley5127::testing::DbfTable table;
    table.name = name;
    table.rows = rows;
    return table;
}

// One SQLite value as "i:5", "r:12.5", "t:text" or "null".
using Row = std::vector<std::string>;

class Db {
  public:
    // Its tables take their indexes from `indexes`, which other connections may share, and take
    // a file as settled by kTestSettle.
    explicit Db(std::shared_ptr<IndexCache> indexes = std::make_shared<IndexCache>());
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    sqlite3* handle() const { return db_; }
    const std::shared_ptr<IndexCache>& indexes() const { return indexes_; }

    // CREATE VIRTUAL TABLE temp."name" USING dbase4(...); returns "" or the error message.
    std::string attach(const QString& name, const QString& folder, const QString& table,
                       bool useIndex = true);
    // Runs a query; returns its rows, or throws std::runtime_error with SQLite's message.
    std::vector<Row> query(const std::string& sql, const std::vector<QVariant>& params = {});
    // The error message of a query that must fail ("" when it did not fail).
    std::string queryError(const std::string& sql, const std::vector<QVariant>& params = {});
    // EXPLAIN QUERY PLAN details joined by " / ".
    std::string plan(const std::string& sql);

  private:
    sqlite3* db_ = nullptr;
    std::shared_ptr<IndexCache> indexes_;
};

// A field of a hand-made table.
struct HandField {
    std::string name;
    char type;
    int width;
    int decimals = 0;
};

// Hand-made dBASE bytes: header (version, counts, flags), descriptors, 0x0D, records (each the
// deletion flag followed by the values, already padded), and the 0x1A end mark.
struct HandTable {
    std::uint8_t version = 0x03;
    std::uint8_t indexFlag = 0;
    std::uint8_t languageDriver = 0x02;
    std::vector<HandField> fields;
    std::vector<std::string> records;  // full record bytes, flag included

    // Pads values to the field widths: numbers right-aligned, others left-aligned.
    void add(const std::vector<std::string>& values, char flag = ' ');
    QByteArray bytes() const;
};

// Little-endian patches of a file image.
void put16(QByteArray& bytes, int offset, std::uint16_t value);
void put32(QByteArray& bytes, int offset, std::uint32_t value);
std::uint16_t get16(const QByteArray& bytes, int offset);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Waits until the stamps of files written just now are settled for Db (kTestSettle): until then
// the module builds an index for each query instead of keeping it.
void waitForSettledStamps();

// The rows in order, to compare results that come in different orders.
std::vector<Row> sorted(std::vector<Row> rows);

// Row rendering helpers.
std::string i(long long v);
std::string r(double v);
std::string t(const std::string& v);
inline const std::string kNull = "null";

}  // namespace ley5127::data::dbf::testing
