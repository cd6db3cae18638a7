#include "ReportDocument.h"

#include <QPaintDevice>
#include <QPainter>

#include "BandMeasure_p.h"
#include "FontSubstitutions_p.h"
#include "Pagination_p.h"
#include "RenderContext.h"
#include "ReportError.h"
#include "ReportLayout_p.h"
#include "RunningTotals_p.h"
#include "TextControl_p.h"
#include "TwipUnits.h"

namespace ley5127::report {

// What the pages of one prepared report are painted from.
struct ReportDocument::Part {
    std::shared_ptr<const BoundData> data;
    std::shared_ptr<const ProgramValues> values;
    std::shared_ptr<const RunningTotals> totals;
};

struct ReportDocument::Page {
    PagePlan plan;
    std::shared_ptr<const Part> part;
    ColumnPixelSizes columnSizes;
};

ReportDocument::ReportDocument(std::shared_ptr<const ReportLayout> layout, BoundData data,
                               ProgramValues values, QString caption, QLocale locale)
    : layout_(std::move(layout)), caption_(std::move(caption)), locale_(std::move(locale)) {
    auto part = std::make_shared<Part>();
    part->data = std::make_shared<const BoundData>(std::move(data));
    part->values = std::make_shared<const ProgramValues>(std::move(values));
    layout_->forEachControl([&](const Control& control) { control.checkData(*part->data); });
    part->totals = std::make_shared<const RunningTotals>(*part->data, *layout_);
    RenderContext context = partContext(*part);
    const BandHeight bandHeight = [&](SectionKind section, int row, int rowsDone) {
        context.row = row;
        context.rowsDone = rowsDone;
        return measuredBandHeight(*layout_, section, context);
    };
    for (PagePlan& plan : paginate(*layout_, part->data->rowCount(), bandHeight)) {
        ColumnPixelSizes sizes = detailColumnSizes(*layout_, plan, context);
        pages_.push_back(
            std::make_shared<const Page>(Page{std::move(plan), part, std::move(sizes)}));
    }
}

void ReportDocument::append(const ReportDocument& more) {
    if (more.layout_ != layout_) {
        throw ReportError(QStringLiteral("Sólo se juntan páginas de un mismo diseño."));
    }
    pages_.insert(pages_.end(), more.pages_.begin(), more.pages_.end());
}

QSize ReportDocument::pageSizeTwips() const {
    return layout_->page.pageSizeTwips();
}

QPageLayout ReportDocument::pageLayout() const {
    return layout_->page.pageLayout();
}

RenderContext ReportDocument::partContext(const Part& part) const {
    RenderContext context;
    context.data = part.data.get();
    context.values = part.values.get();
    context.totals = part.totals.get();
    context.locale = locale_;
    return context;
}

RenderContext ReportDocument::pageContext(int pageIndex) const {
    const Page& page = *pages_.at(static_cast<std::size_t>(pageIndex));
    RenderContext context = partContext(*page.part);
    context.pageNumber = pageIndex + 1;
    context.pageCount = pageCount();
    context.columnSizes = &page.columnSizes;
    return context;
}

QStringList ReportDocument::pageTexts(int pageIndex) const {
    RenderContext context = pageContext(pageIndex);
    QStringList texts;
    for (const PlacedBand& band : pages_.at(static_cast<std::size_t>(pageIndex))->plan.bands) {
        context.row = band.row;
        context.rowsDone = band.rowsDone;
        for (const auto& control : layout_->section(band.section).controls) {
            if (const auto* text = dynamic_cast<const TextControl*>(control.get())) {
                texts << text->text(context);
            }
        }
    }
    return texts;
}

void ReportDocument::paintPage(QPainter& painter, int pageIndex) const {
    installFontSubstitutions();
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(device->logicalDpiX() / kTwipsPerInch, device->logicalDpiY() / kTwipsPerInch);

    RenderContext context = pageContext(pageIndex);
    for (const PlacedBand& band : pages_.at(static_cast<std::size_t>(pageIndex))->plan.bands) {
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
