#include "Outline_p.h"

#include "LayoutStatement.h"

namespace ley5127::report {

Outline Outline::read(LayoutStatement& statement, const QString& colorKey) {
    Outline outline;
    outline.color = statement.takeColor(colorKey).value_or(outline.color);
    outline.width = statement.takeInteger(QStringLiteral("width"), 1).value_or(outline.width);
    return outline;
}

QPen Outline::pen() const {
    if (color.alpha() == 0) {
        return Qt::NoPen;
    }
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace ley5127::report
