#include "QueryRows.h"

#include "EngineErrors.h"
#include "Recordset.h"

namespace ley5127::data {

QueryRows::QueryRows(QStringList columns, std::vector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

QueryRows QueryRows::copyOf(const Recordset& recordset) {
    std::vector<QVariantList> rows;
    rows.reserve(static_cast<std::size_t>(recordset.recordCount()));
    for (int row = 0; row < recordset.recordCount(); ++row) {
        QVariantList values;
        values.reserve(recordset.fieldCount());
        for (int column = 0; column < recordset.fieldCount(); ++column) {
            values.append(recordset.valueAt(row, column));
        }
        rows.push_back(std::move(values));
    }
    return QueryRows(recordset.fieldNames(), std::move(rows));
}

int QueryRows::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

const QVariant& QueryRows::value(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(column);
}

QVariant QueryRows::value(int row, const QString& name) const {
    const int column = columnIndex(name);
    if (column < 0) {
        throw itemNotFound(name);
    }
    return value(row, column);
}

void QueryRows::setColumn(const QString& name, const QVariant& value) {
    int column = columnIndex(name);
    if (column < 0) {
        columns_.append(name);
        column = static_cast<int>(columns_.size()) - 1;
        for (QVariantList& values : rows_) {
            values.append(QVariant());
        }
    }
    for (QVariantList& values : rows_) {
        values[column] = value;
    }
}

}  // namespace ley5127::data
