#include "ReportDocument.h"

#include <QPaintDevice>
#include <QPainter>

#include "FontSubstitutions.h"
#include "RenderContext.h"
#include "ReportLayout.h"
#include "Twips.h"

namespace ley5127::report {

ReportDocument::ReportDocument(std::shared_ptr<const ReportLayout> layout, BoundData data,
                               ProgramValues values, QString caption, QLocale locale)
    : layout_(std::move(layout)),
      data_(std::make_shared<const BoundData>(std::move(data))),
      values_(std::make_shared<const ProgramValues>(std::move(values))),
      caption_(std::move(caption)),
      locale_(std::move(locale)) {
    layout_->forEachControl([&](const Control& control) { control.checkData(*data_); });
    totals_ = std::make_shared<const RunningTotals>(*data_, *layout_);
    pages_ = paginate(*layout_, data_->rowCount());
}

QSize ReportDocument::pageSizeTwips() const {
    return layout_->page.pageSizeTwips();
}

QPageLayout ReportDocument::pageLayout() const {
    return layout_->page.pageLayout();
}

const std::vector<PlacedBand>& ReportDocument::bands(int pageIndex) const {
    return pages_.at(static_cast<std::size_t>(pageIndex)).bands;
}

void ReportDocument::paintPage(QPainter& painter, int pageIndex) const {
    installFontSubstitutions();
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(device->logicalDpiX() / kTwipsPerInch, device->logicalDpiY() / kTwipsPerInch);

    RenderContext context;
    context.data = data_.get();
    context.values = values_.get();
    context.totals = totals_.get();
    context.locale = locale_;
    context.pageNumber = pageIndex + 1;
    context.pageCount = pageCount();
    for (const PlacedBand& band : bands(pageIndex)) {
        context.row = band.row;
        context.rowsDone = band.rowsDone;
        painter.save();
        painter.translate(layout_->page.marginsTwips.left(), band.top);
        for (const auto& control : layout_->section(band.section).controls) {
            control->paint(painter, context);
        }
        painter.restore();
    }
    painter.restore();
}

}  // namespace ley5127::report
