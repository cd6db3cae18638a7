#include "RecordsetRows.h"

#include <QList>
#include <QStringList>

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

}  // namespace ley5127::rows
