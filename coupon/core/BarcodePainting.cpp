#include "BarcodePainting.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "Code128Patterns.h"
#include "common/RuntimeError.h"

namespace ley5127::coupon::core {

namespace {

// Paints in device dots from the device point the painter's position maps to (through its
// world and window-viewport transforms); restores the painter afterwards.
class DevicePainting {
  public:
    DevicePainting(QPainter& painter, const QPointF& at)
        : painter_(painter), origin_(painter.combinedTransform().map(at).toPoint()) {
        painter_.save();
        painter_.resetTransform();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~DevicePainting() { painter_.restore(); }
    DevicePainting(const DevicePainting&) = delete;
    DevicePainting& operator=(const DevicePainting&) = delete;

    QPoint origin() const { return origin_; }

  private:
    QPainter& painter_;
    QPoint origin_;
};

}  // namespace

void paintCode128(QPainter& painter, const QPointF& at, const Code128Bars& bars, int moduleDots,
                  int heightDots) {
    if (bars.empty()) {
        return;
    }
    const DevicePainting device(painter, at);
    const QPoint origin = device.origin();
    painter.fillRect(origin.x(), origin.y(), bars.totalModules() * moduleDots, heightDots,
                     Qt::white);
    int x = origin.x() + Code128Bars::kQuietZoneModules * moduleDots;
    bool bar = true;
    for (const std::uint8_t width : bars.widths) {
        const int dots = width * moduleDots;
        if (bar) {
            painter.fillRect(x, origin.y(), dots, heightDots, Qt::black);
        }
        x += dots;
        bar = !bar;
    }
}

void paintPdf417(QPainter& painter, const QPointF& at, const QImage& mancha, int moduleDots) {
    if (mancha.isNull()) {
        return;
    }
    const DevicePainting device(painter, at);
    const QImage scaled =
        mancha.convertToFormat(QImage::Format_RGB32)
            .scaled(mancha.size() * moduleDots, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(device.origin(), scaled);
}

QImage manchaImage(const QByteArray& mancha) {
    if (mancha.isEmpty()) {
        return {};
    }
    QImage image;
    if (!image.loadFromData(mancha, "BMP")) {
        throw common::RuntimeError::invalidArgument();
    }
    return image;
}

}  // namespace ley5127::coupon::core
