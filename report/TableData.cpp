#include "TableData.h"

#include "ReportError.h"

namespace ley5127::report {

TableData::TableData(QStringList columns) : columns_(std::move(columns)) {}

void TableData::addRow(QList<QVariant> values) {
    if (values.size() != columns_.size()) {
        throw ReportError(QStringLiteral("La fila tiene %1 valores y los datos %2 columnas.")
                              .arg(values.size())
                              .arg(columns_.size()));
    }
    rows_.append(std::move(values));
}

int TableData::columnIndex(const QString& name) const {
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QVariant TableData::value(int row, int column) const {
    return rows_.at(row).at(column);
}

}  // namespace ley5127::report
