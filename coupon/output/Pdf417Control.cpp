#include "Pdf417Control.h"

#include <QPainter>
#include <algorithm>

#include "coupon/core/BarcodePainting.h"
#include "coupon/core/PrintModules.h"
#include "report/BoundData.h"
#include "report/LayoutStatement.h"
#include "report/RenderContext.h"
#include "report/TwipUnits.h"

namespace ley5127::coupon::output {

std::unique_ptr<report::Control> Pdf417Control::fromLayout(report::ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    QString column = definition.statement.require(QStringLiteral("column"));
    return std::make_unique<Pdf417Control>(definition.name, box, std::move(column));
}

void Pdf417Control::checkData(const report::BoundData& data) const {
    for (int row = 0; row < data.rowCount(); ++row) {
        core::manchaImage(data.value(row, column_).toByteArray());
    }
}

void Pdf417Control::paint(QPainter& painter, const report::RenderContext& context) const {
    const QImage mancha = core::manchaImage(context.columnValue(column_).toByteArray());
    if (mancha.isNull()) {
        return;
    }
    const QPaintDevice& device = *painter.device();
    const int moduleDots = core::dotsPerModule(device.logicalDpiX());
    const QSizeF symbolTwips(
        mancha.width() * moduleDots * report::kTwipsPerInch / device.logicalDpiX(),
        mancha.height() * moduleDots * report::kTwipsPerInch / device.logicalDpiY());
    const QPointF at(box().left() + std::max(0.0, (box().width() - symbolTwips.width()) / 2.0),
                     box().top() + std::max(0.0, (box().height() - symbolTwips.height()) / 2.0));
    core::paintPdf417(painter, at, mancha, moduleDots);
}

}  // namespace ley5127::coupon::output
