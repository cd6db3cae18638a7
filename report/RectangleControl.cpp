#include "RectangleControl_p.h"

#include <QPainter>

#include "LayoutStatement.h"

namespace ley5127::report {

std::unique_ptr<Control> RectangleControl::fromLayout(ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    const QColor fill =
        definition.statement.takeColor(QStringLiteral("fill")).value_or(Qt::transparent);
    const Outline outline = Outline::read(definition.statement, QStringLiteral("outline"));
    return std::make_unique<RectangleControl>(definition.name, box, fill, outline);
}

void RectangleControl::paint(QPainter& painter, const RenderContext&) const {
    painter.save();
    painter.setPen(outline_.pen());
    painter.setBrush(fill_.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill_));
    painter.drawRect(QRectF(box()));
    painter.restore();
}

}  // namespace ley5127::report
