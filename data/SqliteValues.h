#pragma once

#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

namespace ley5127::data {

// Binds a program value to a statement parameter (1-based); null, whole numbers, reals, text
// and bytes. Returns an SQLite result code.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// Reads a result column as the program's value: qlonglong, double, QString, QByteArray or null.
QVariant columnValue(sqlite3_stmt* stmt, int column);

}  // namespace ley5127::data
