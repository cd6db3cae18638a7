#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace ley5127::data {

class Recordset;

// The rows of a query copied as plain values: they outlive the statement that read them and may
// cross from one thread to another. Column names match without regard to letter case; a null
// value is a null QVariant.
class QueryRows {
  public:
    QueryRows() = default;
    // rows: one value per column each, in column order.
    QueryRows(QStringList columns, std::vector<QVariantList> rows);
    // Every row the result set has read, whatever its current row.
    static QueryRows copyOf(const Recordset& recordset);

    const QStringList& columns() const { return columns_; }
    int columnIndex(const QString& name) const;  // -1 when absent
    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const QVariant& value(int row, int column) const;
    // The value of the named column in row; throws DbError (no such column) when absent.
    QVariant value(int row, const QString& name) const;

    // Sets the named column to value in every row, adding the column when absent.
    void setColumn(const QString& name, const QVariant& value);

  private:
    QStringList columns_;
    std::vector<QVariantList> rows_;
};

}  // namespace ley5127::data
