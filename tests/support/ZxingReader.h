#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ley5127::coupon::testing {

// Decodes the one barcode of the given format in the picture with the ZXing command-line reader
// (a decoder independent of the program) and returns the bytes it holds, exactly as encoded.
// Fails the running test and returns nothing when the reader finds no symbol.
QByteArray zxingRead(const QImage& picture, const QString& format);

// A white page with the picture painted in its middle: a scanner sees the symbol with a margin.
QImage onWhitePage(const QImage& picture, int margin);

}  // namespace ley5127::coupon::testing
