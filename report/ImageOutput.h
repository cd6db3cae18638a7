#pragma once

#include <QImage>
#include <QList>

namespace ley5127::report {

class ReportDocument;

// One page as a picture of the whole sheet, white behind the drawing.
QImage renderPageImage(const ReportDocument& document, int pageIndex, int dotsPerInch = 150);
QList<QImage> renderPageImages(const ReportDocument& document, int dotsPerInch = 150);

}  // namespace ley5127::report
