#include "DrawnSymbols.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include "BarcodePainting.h"
#include "Code128Patterns.h"
#include "PrintModules.h"

namespace ley5127::coupon::core {

namespace {

constexpr int kMarginModules = 10;
constexpr int kCode128StripModules = 8;
constexpr double kInchesPerMetre = 1 / 0.0254;

QImage whitePicture(QSize dots, int dotsPerInch) {
    QImage picture(dots, QImage::Format_Grayscale8);
    const int dotsPerMetre = static_cast<int>(dotsPerInch * kInchesPerMetre + 0.5);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

QImage drawnCode128(const QString& barra, int dotsPerInch) {
    const int moduleDots = dotsPerModule(dotsPerInch);
    const Code128Bars bars = barsOfBarcodeText(barra);
    const int margin = kMarginModules * moduleDots;
    const int height = kCode128StripModules * moduleDots;
    QImage picture = whitePicture(
        QSize(bars.totalModules() * moduleDots + 2 * margin, height + 2 * margin), dotsPerInch);
    QPainter painter(&picture);
    paintCode128(painter, QPointF(margin, margin), bars, moduleDots, height);
    return picture;
}

QImage drawnPdf417(const QByteArray& mancha, int dotsPerInch) {
    const int moduleDots = dotsPerModule(dotsPerInch);
    const QImage symbol = manchaImage(mancha);
    const int margin = kMarginModules * moduleDots;
    QImage picture =
        whitePicture(symbol.size() * moduleDots + QSize(2 * margin, 2 * margin), dotsPerInch);
    QPainter painter(&picture);
    paintPdf417(painter, QPointF(margin, margin), symbol, moduleDots);
    return picture;
}

}  // namespace ley5127::coupon::core
