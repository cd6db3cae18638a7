#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace ley5127::testing {

// One table for the independent writer (Debian's python3-dbf). Rows are maps of column name to
// value (dates as "YYYY-MM-DD" text, null for blank); the six moratorium tables need no fields.
struct DbfTable {
    DbfTable() = default;
    DbfTable(QString tableName, QList<QVariantMap> tableRows = {})
        : name(std::move(tableName)), rows(std::move(tableRows)) {}

    QString name;
    QList<QVariantMap> rows;
    QString codepage = QStringLiteral("cp850");
    QString fields;      // python3-dbf field list; empty for the moratorium tables
    QList<int> deleted;  // indexes of rows to mark deleted
    QString file;        // file name when it is not <name>.dbf
};

// Writes the tables into folder with /usr/bin/python3 and tests/support/write_dbf.py.
// Throws std::runtime_error with the writer's output when it fails.
void writeDbfTables(const QString& folder, const QList<DbfTable>& tables);

// The six moratorium tables, empty but for the rows given, so every linked table exists.
QList<DbfTable> moratoriumTables(const QList<DbfTable>& withRows);

}  // namespace ley5127::testing
