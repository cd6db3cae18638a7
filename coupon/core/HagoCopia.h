#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <functional>

#include "CargoFormulasCR.h"
#include "CouponFigures.h"
#include "moratorium/CouponRow.h"

namespace ley5127::coupon::core {

class LectorBarras;

// One copy of the coupon, ready for the layout.
struct CouponCopy {
    QVariant nPresen;  // the presentation whose Manchas row the barcodes make
    CouponFormulas formulas;
    QByteArray vMancha;  // the PDF417 bitmap file's bytes; empty when the symbol failed
};

// One copy of the coupon row made in memory: every formula with the copy label sCopia, both
// barcode texts and the PDF417 picture, then both symbols read back by the lector from the
// pictures drawn for the output. When the symbol cannot be encoded, onPdfFailure is called (the
// window shows "Falla" titled "Error") and the copy goes on without a picture. A symbol that does
// not read back throws BarraIlegible; the formulas' errors throw common::RuntimeError. Nothing is
// stored.
CouponCopy HagoCopia(const moratorium::CouponRow& row, const CouponInputs& inputs,
                     const QString& sCopia, const LectorBarras& lector,
                     const std::function<void()>& onPdfFailure, const QLocale& locale = QLocale());

}  // namespace ley5127::coupon::core
