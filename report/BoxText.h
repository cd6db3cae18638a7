#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace ley5127::report {

struct TextStyle;

// Writes text into a box as a report designer does: from the box's top, aligned left, right or
// centred. A single line too wide for its box is drawn smaller until it fits (down to 6 pt);
// only then is it clipped at the box's edges, and characters wholly outside the box are left
// out rather than drawn under a clip, so the document's text is what the page shows.
void drawBoxText(QPainter& painter, const QRect& box, const QString& text, const TextStyle& style);

}  // namespace ley5127::report
