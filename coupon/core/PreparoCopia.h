#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>

#include "CargoFormulasCR.h"
#include "CouponFigures.h"

namespace ley5127::data {
class Database;
class Recordset;
}  // namespace ley5127::data

namespace ley5127::coupon {

// One copy of the coupon, ready for the layout.
struct CouponCopy {
    CouponFormulas formulas;
    QByteArray vMancha;  // the PDF417 bitmap file's bytes; empty when the symbol failed
};

// The barcodes of a coupon made and stored: the PDF417 picture of sTextoPDF, the only row of
// Manchas (nPresen, sBarra, picture), then "mancha.bmp" in the program folder replaced by the
// picture. When the symbol cannot be encoded, onPdfFailure is called before Manchas is written
// and the coupon goes on without a picture; the old "mancha.bmp" is left alone. Returns the
// picture's bytes, empty without a picture. A failure throws with Manchas and "mancha.bmp" as
// they were: the new picture is written beside the old file before the row, and when it cannot
// be put in place the replaced rows are put back.
QByteArray GraboBarras(data::Database& db, const QString& programFolder, const QVariant& nPresen,
                       const QString& sBarra, const QString& sTextoPDF,
                       const std::function<void()>& onPdfFailure);

// The output steps of one copy (one run of the layout): every formula with the copy label
// sCopia, both barcode texts, the PDF417 picture, "mancha.bmp" in the program folder and the
// only row of Manchas. When the symbol cannot be encoded, onPdfFailure is called (the window
// shows "Falla" titled "Error") and the copy goes on without a picture. Every other failure
// throws: common::RuntimeError, or data::DbError from the engine.
CouponCopy PreparoCopia(data::Database& db, const QString& programFolder,
                        const data::Recordset& rsCuota, const CouponInputs& inputs,
                        const QString& sCopia, const std::function<void()>& onPdfFailure,
                        const QLocale& locale = QLocale());

}  // namespace ley5127::coupon
