#pragma once

class QByteArray;
class QImage;
class QPainter;
class QPointF;

namespace ley5127::coupon::core {

struct Code128Bars;

// Both barcodes are painted in device dots: the position is mapped through the painter's
// transform and rounded to a whole dot, then every module takes moduleDots dots (see
// dotsPerModule()), without smoothing. The quiet zones are painted white.

// The Code 128 bars with their 10-module quiet zones, heightDots high. No bars paint nothing.
void paintCode128(QPainter& painter, const QPointF& at, const Code128Bars& bars, int moduleDots,
                  int heightDots);

// The PDF417 picture (one pixel per module, quiet zones included) scaled to moduleDots.
// A null picture paints nothing.
void paintPdf417(QPainter& painter, const QPointF& at, const QImage& mancha, int moduleDots);

// The PDF417 picture stored in Manchas.mancha; a null image when there are no bytes.
// Bytes that are not a bitmap throw common::RuntimeError::invalidArgument().
QImage manchaImage(const QByteArray& mancha);

}  // namespace ley5127::coupon::core
