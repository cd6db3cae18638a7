#include "ImageOutput.h"

#include <QPainter>
#include <cmath>

#include "ReportDocument.h"
#include "TwipUnits.h"

namespace ley5127::report {

QImage renderPageImage(const ReportDocument& document, int pageIndex, int dotsPerInch) {
    const QSize sheet = document.pageSizeTwips();
    const double scale = dotsPerInch / kTwipsPerInch;
    QImage image(static_cast<int>(std::lround(sheet.width() * scale)),
                 static_cast<int>(std::lround(sheet.height() * scale)), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.paintPage(painter, pageIndex);
    return image;
}

QList<QImage> renderPageImages(const ReportDocument& document, int dotsPerInch) {
    QList<QImage> images;
    for (int page = 0; page < document.pageCount(); ++page) {
        images.append(renderPageImage(document, page, dotsPerInch));
    }
    return images;
}

}  // namespace ley5127::report
