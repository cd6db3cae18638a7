#include "ReportRows.h"

#include <QList>
#include <QVariant>

#include "data/QueryRows.h"

namespace ley5127::rows {

std::shared_ptr<const report::TableData> reportRows(const data::QueryRows& rows) {
    auto table = std::make_shared<report::TableData>(rows.columns());
    for (int row = 0; row < rows.rowCount(); ++row) {
        QList<QVariant> values;
        values.reserve(rows.columns().size());
        for (int column = 0; column < rows.columns().size(); ++column) {
            values.append(rows.value(row, column));
        }
        table->addRow(std::move(values));
    }
    return table;
}

}  // namespace ley5127::rows
