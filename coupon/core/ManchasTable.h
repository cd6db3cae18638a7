#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon {

// Makes the coupon's barcodes the only row of Manchas: every row is deleted and one added with
// nPresen, the barcode-font text and the picture's bytes (null when the coupon has no picture),
// in one transaction, so the table never holds no row or two. Engine errors throw data::DbError
// and leave the table as it was.
void GraboManchas(data::Database& db, const QVariant& nPresen, const QString& sBarra,
                  const QByteArray& vMancha);

}  // namespace ley5127::coupon
