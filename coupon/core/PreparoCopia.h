#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>

#include "CouponFigures.h"
#include "HagoCopia.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon::core {

// The barcodes of a coupon, made and read back, stored: the only row of Manchas (nPresen, sBarra,
// picture), then "mancha.bmp" in the state folder replaced by the picture. Without a picture
// (the symbol could not be encoded) the old "mancha.bmp" is left alone and the row has none. A
// failure throws with Manchas and "mancha.bmp" as they were: the new picture is written beside
// the old file before the row, and when it cannot be put in place the replaced rows are put
// back.
void GraboBarras(data::Database& db, const QString& stateFolder, const QVariant& nPresen,
                 const QString& sBarra, const QByteArray& vMancha);

// The output steps of one copy (one run of the layout): the copy made and read back
// (HagoCopia), then "mancha.bmp" in the state folder and the only row of Manchas. A symbol
// that does not read back throws BarraIlegible before anything is stored. Every other failure
// throws: common::RuntimeError, or data::DbError from the engine.
CouponCopy PreparoCopia(data::Database& db, const QString& stateFolder,
                        const moratorium::CouponRow& row, const CouponInputs& inputs,
                        const QString& sCopia, const LectorBarras& lector,
                        const std::function<void()>& onPdfFailure,
                        const QLocale& locale = QLocale());

}  // namespace ley5127::coupon::core
