#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ley5127::widgets {

void setBold(QWidget& widget);

// Sets one colour of the widget's palette, such as the text of a label or of an entry field.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace ley5127::widgets
