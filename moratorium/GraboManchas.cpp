#include "GraboManchas.h"

#include "LeoManchas.h"
#include "data/Database.h"

namespace ley5127::moratorium {

namespace {

void replaceRows(data::Database& db, const QList<ManchasRow>& rows) {
    db.execute(QStringLiteral("DELETE FROM Manchas"));
    for (const ManchasRow& row : rows) {
        db.execute(
            QStringLiteral("INSERT INTO Manchas (nPresen, barra, mancha) VALUES (?1, ?2, ?3)"),
            {row.nPresen, row.barra, row.mancha});
    }
}

}  // namespace

QList<ManchasRow> GraboManchas(data::Database& db, const QVariant& nPresen, const QString& sBarra,
                               const QByteArray& vMancha) {
    data::Transaction transaction(db);
    const QList<ManchasRow> previous = LeoManchas(db);
    replaceRows(db, {{nPresen, sBarra, vMancha.isEmpty() ? QVariant() : QVariant(vMancha)}});
    transaction.commit();
    return previous;
}

void RestauroManchas(data::Database& db, const QList<ManchasRow>& rows) {
    data::Transaction transaction(db);
    replaceRows(db, rows);
    transaction.commit();
}

}  // namespace ley5127::moratorium
