#include "LineControl_p.h"

#include <QPainter>

#include "LayoutStatement.h"
#include "Outline_p.h"

namespace ley5127::report {

LineControl::LineControl(QString name, QPoint from, QPoint to, int widthTwips, QColor color)
    : Control(std::move(name), QRect(from, to).normalized()),
      from_(from),
      to_(to),
      width_(widthTwips),
      color_(std::move(color)) {}

std::unique_ptr<Control> LineControl::fromLayout(ControlDefinition& definition) {
    const QPoint from = definition.statement.requirePoint(QStringLiteral("from"));
    const QPoint to = definition.statement.requirePoint(QStringLiteral("to"));
    const Outline outline = Outline::read(definition.statement, QStringLiteral("color"));
    return std::make_unique<LineControl>(definition.name, from, to, outline.width, outline.color);
}

void LineControl::paint(QPainter& painter, const RenderContext&) const {
    painter.save();
    painter.setPen(Outline{color_, width_}.pen());
    painter.drawLine(QLineF(from_, to_));
    painter.restore();
}

}  // namespace ley5127::report
