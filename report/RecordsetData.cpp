#include "RecordsetData.h"

#include "data/Recordset.h"

namespace ley5127::report {

int RecordsetData::rowCount() const {
    return recordset_.recordCount();
}

int RecordsetData::columnIndex(const QString& name) const {
    return recordset_.fieldIndex(name);
}

QVariant RecordsetData::value(int row, int column) const {
    return recordset_.valueAt(row, column);
}

}  // namespace ley5127::report
