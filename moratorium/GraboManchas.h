#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include "ManchasRow.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::moratorium {

// Makes the coupon's barcodes the only row of Manchas: every row is deleted and one added with
// nPresen, the barcode-font text and the picture's bytes (null when the coupon has no picture),
// in one transaction, so the table never holds no row or two. Returns the rows it replaced.
// Engine errors throw data::DbError and leave the table as it was.
QList<ManchasRow> GraboManchas(data::Database& db, const QVariant& nPresen, const QString& sBarra,
                               const QByteArray& vMancha);

// Puts back the rows GraboManchas replaced, in one transaction.
void RestauroManchas(data::Database& db, const QList<ManchasRow>& rows);

}  // namespace ley5127::moratorium
