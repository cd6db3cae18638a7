#include "ManchasTable.h"

#include "data/Database.h"

namespace ley5127::coupon {

void GraboManchas(data::Database& db, const QVariant& nPresen, const QString& sBarra,
                  const QByteArray& vMancha) {
    data::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM Manchas"));
    db.execute(QStringLiteral("INSERT INTO Manchas (nPresen, barra, mancha) VALUES (?1, ?2, ?3)"),
               {nPresen, sBarra, vMancha.isEmpty() ? QVariant() : QVariant(vMancha)});
    transaction.commit();
}

}  // namespace ley5127::coupon
