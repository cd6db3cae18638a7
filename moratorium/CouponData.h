#pragma once

#include <QByteArray>
#include <QString>

#include "CouponRow.h"
#include "data/QueryRows.h"

namespace ley5127::moratorium {

// One coupon as the coupon query read it, in values: its row as the formulas, the barcodes and
// the breakdown read it, and every row of the query as the coupon page binds them.
struct CouponData {
    CouponRow row;
    data::QueryRows pageRows;

    // The page rows with a copy's own barcodes in the barcode columns (c1: the Code 128 text in
    // barcode-font characters; mancha: the PDF417 picture's bytes, null without a picture) in
    // place of what Manchas held when the query ran.
    data::QueryRows pageRowsWithBarcodes(const QString& sBarra, const QByteArray& vMancha) const;
};

}  // namespace ley5127::moratorium
