#include "CouponData.h"

namespace ley5127::moratorium {

data::QueryRows CouponData::pageRowsWithBarcodes(const QString& sBarra,
                                                 const QByteArray& vMancha) const {
    data::QueryRows rows = pageRows;
    rows.setColumn(QStringLiteral("c1"), sBarra);
    rows.setColumn(QStringLiteral("mancha"), vMancha.isEmpty() ? QVariant() : QVariant(vMancha));
    return rows;
}

}  // namespace ley5127::moratorium
