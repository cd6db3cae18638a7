#include "Barcode128Control.h"

#include <QPainter>
#include <cmath>

#include "coupon/core/BarcodeFont.h"
#include "coupon/core/BarcodePainting.h"
#include "coupon/core/Code128Patterns.h"
#include "coupon/core/PrintModules.h"
#include "report/BoundData.h"
#include "report/BoxText.h"
#include "report/LayoutStatement.h"
#include "report/RenderContext.h"
#include "report/TwipUnits.h"

namespace ley5127::coupon::output {

namespace {

// The digits a set C symbol carries, two for each data value; empty when the symbol starts in
// another set or switches set, as a cashier could not key those from the slip anyway.
QString setCDigits(const std::vector<int>& values) {
    if (values.size() < 3 || values.front() != core::kStartC) {
        return {};
    }
    QString digits;
    for (std::size_t i = 1; i + 2 < values.size(); ++i) {
        if (values[i] > 99) {
            return {};
        }
        digits += QStringLiteral("%1").arg(values[i], 2, 10, QLatin1Char('0'));
    }
    return digits;
}

int deviceDots(double twips, int dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / report::kTwipsPerInch));
}

}  // namespace

std::unique_ptr<report::Control> Barcode128Control::fromLayout(
    report::ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    report::TextStyle style = report::TextStyle::read(definition.statement, definition.defaultText);
    style.alignment = Qt::AlignHCenter;
    const bool digits = definition.statement.takeFlag(QStringLiteral("digits"));
    QString column = definition.statement.require(QStringLiteral("column"));
    return std::make_unique<Barcode128Control>(definition.name, box, std::move(column),
                                               std::move(style), digits);
}

void Barcode128Control::checkData(const report::BoundData& data) const {
    for (int row = 0; row < data.rowCount(); ++row) {
        core::symbolValues(data.value(row, column_).toString());
    }
}

int Barcode128Control::digitsHeight() const {
    if (!digits_) {
        return 0;
    }
    // One line of the font with a little room above it.
    return static_cast<int>(std::lround(style_.font.pixelSize() * 1.4));
}

void Barcode128Control::paint(QPainter& painter, const report::RenderContext& context) const {
    const std::vector<int> values = core::symbolValues(context.columnValue(column_).toString());
    if (values.empty()) {
        return;
    }
    const core::Code128Bars bars = core::code128Bars(values);
    const QPaintDevice& device = *painter.device();
    const int moduleDots = core::dotsPerModule(device.logicalDpiX());
    const double symbolTwips =
        bars.totalModules() * moduleDots * report::kTwipsPerInch / device.logicalDpiX();
    const double left = box().left() + std::max(0.0, (box().width() - symbolTwips) / 2.0);
    const int barsHeight = box().height() - digitsHeight();
    core::paintCode128(painter, QPointF(left, box().top()), bars, moduleDots,
                       deviceDots(barsHeight, device.logicalDpiY()));
    if (digits_) {
        const QRect line(box().left(), box().top() + barsHeight, box().width(), digitsHeight());
        report::drawBoxText(painter, line, setCDigits(values), style_);
    }
}

}  // namespace ley5127::coupon::output
