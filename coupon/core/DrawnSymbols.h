#pragma once

class QByteArray;
class QImage;
class QString;

namespace ley5127::coupon::core {

// Each of the coupon's symbols alone, drawn by the same painting the layout's controls use
// (whole dots per module at the resolution, no smoothing) on a white picture of that resolution
// with a white margin around it, as a scanner sees the printed coupon. Nothing to draw gives a
// blank picture.

// The Code 128 of a barcode-font text: every bar as wide as on paper, in a strip a few modules
// high (a reader looks across the bars, so their height changes nothing it reads). A text that
// is no whole symbol throws BarcodeTextError.
QImage drawnCode128(const QString& barra, int dotsPerInch);

// The PDF417 of a bitmap file's bytes at its printed size. Bytes that are no bitmap throw
// common::RuntimeError.
QImage drawnPdf417(const QByteArray& mancha, int dotsPerInch);

}  // namespace ley5127::coupon::core
