#include "RectangleControl.h"

#include <QPainter>

#include "LayoutStatement.h"

namespace ley5127::report {

std::unique_ptr<Control> RectangleControl::fromLayout(ControlSpec& spec) {
    const QRect box = spec.statement.requireBox();
    const QColor fill = spec.statement.takeColor(QStringLiteral("fill")).value_or(Qt::transparent);
    const Outline outline = Outline::read(spec.statement, QStringLiteral("outline"));
    return std::make_unique<RectangleControl>(spec.name, box, fill, outline);
}

void RectangleControl::paint(QPainter& painter, const RenderContext&) const {
    painter.save();
    painter.setPen(outline_.pen());
    painter.setBrush(fill_.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill_));
    painter.drawRect(QRectF(box()));
    painter.restore();
}

}  // namespace ley5127::report
