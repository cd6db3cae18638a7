#include "RecordsetRows.h"

#include <QList>
#include <QStringList>

#include "data/QueryRows.h"
#include "data/Recordset.h"

namespace ley5127::rows {

std::shared_ptr<const report::TableData> recordsetRows(const data::Recordset& recordset,
                                                       const Replacements& replacements) {
    const QStringList names = recordset.fieldNames();
    auto rows = std::make_shared<report::TableData>(names);
    for (int row = 0; row < recordset.recordCount(); ++row) {
        QList<QVariant> values;
        values.reserve(recordset.fieldCount());
        for (int column = 0; column < recordset.fieldCount(); ++column) {
            const auto replaced = replacements.constFind(names[column].toLower());
            values.append(replaced != replacements.constEnd() ? *replaced
                                                              : recordset.valueAt(row, column));
        }
        rows->addRow(std::move(values));
    }
    return rows;
}

std::shared_ptr<const report::TableData> queryRows(const data::QueryRows& rows) {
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
