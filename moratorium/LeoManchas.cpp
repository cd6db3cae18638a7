#include "LeoManchas.h"

#include "data/Database.h"
#include "data/Recordset.h"

namespace ley5127::moratorium {

QList<ManchasRow> LeoManchas(data::Database& db) {
    QList<ManchasRow> stored;
    const auto rows = db.openRecordset(QStringLiteral("SELECT nPresen, barra, mancha FROM Manchas"),
                                       data::RecordsetKind::Snapshot);
    for (int row = 0; row < rows->recordCount(); ++row) {
        stored.append({rows->valueAt(row, 0), rows->valueAt(row, 1), rows->valueAt(row, 2)});
    }
    return stored;
}

}  // namespace ley5127::moratorium
