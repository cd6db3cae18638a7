#include "BoxText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "TextStyle.h"

namespace ley5127::report {

namespace {

qreal alignedLeft(const QRectF& box, qreal textWidth, Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) {
        return box.right() - textWidth;
    }
    if (alignment & Qt::AlignHCenter) {
        return box.left() + (box.width() - textWidth) / 2.0;
    }
    return box.left();
}

// One line wider than its box: only the characters that reach into the box are drawn.
void drawOverflowingLine(QPainter& painter, const QRectF& box, const QString& text,
                         const TextStyle& style) {
    QTextLayout layout(text, style.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal left = alignedLeft(box, line.naturalTextWidth(), style.alignment);

    const int length = static_cast<int>(text.size());
    int first = 0;
    while (first < length) {
        const int next = layout.nextCursorPosition(first);
        if (left + line.cursorToX(next) > box.left()) {
            break;
        }
        first = next;
    }
    int end = first;
    while (end < length && left + line.cursorToX(end) < box.right()) {
        end = layout.nextCursorPosition(end);
    }
    if (end > first) {
        const QFontMetricsF metrics(style.font);
        painter.drawText(QPointF(left + line.cursorToX(first), box.top() + metrics.ascent()),
                         text.mid(first, end - first));
    }
}

// Lines that start below the box are not laid out at all; the last one may be cut.
void drawWrapped(QPainter& painter, const QRectF& box, QString text, const TextStyle& style) {
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, style.font);
    QTextOption option(style.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    while (y < box.height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, box.topLeft());
}

// The smallest size a single line shrinks to before it is cut: 6 pt, in twips.
constexpr int kSmallestPixelSize = 120;

// A single line wider than its box is drawn in a smaller size, so that a long name or file
// number prints whole instead of losing characters nobody could see were missing. The size
// falls in whole twips from the proportional guess until the line fits, or to 6 pt.
QFont fittingFont(const QFont& font, const QString& line, qreal boxWidth) {
    const qreal width = QFontMetricsF(font).horizontalAdvance(line);
    if (width <= boxWidth || font.pixelSize() <= kSmallestPixelSize) {
        return font;
    }
    QFont smaller = font;
    int size = std::max(kSmallestPixelSize,
                        static_cast<int>(std::floor(font.pixelSize() * boxWidth / width)));
    smaller.setPixelSize(size);
    while (size > kSmallestPixelSize && QFontMetricsF(smaller).horizontalAdvance(line) > boxWidth) {
        smaller.setPixelSize(--size);
    }
    return smaller;
}

}  // namespace

void drawBoxText(QPainter& painter, const QRect& box, const QString& text, const TextStyle& style) {
    if (text.isEmpty() || box.isEmpty()) {
        return;
    }
    const QRectF area(box);
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.color);
    if (style.wrap) {
        painter.setClipRect(area, Qt::IntersectClip);
        drawWrapped(painter, area, text, style);
    } else {
        QString line = text;
        line.replace(u'\n', u' ');
        TextStyle fitted = style;
        fitted.font = fittingFont(style.font, line, area.width());
        painter.setFont(fitted.font);
        const QFontMetricsF metrics(fitted.font);
        const qreal width = metrics.horizontalAdvance(line);
        // A clip only where something crosses the edges: a clip per field bloats a long sheet.
        if (width > area.width() || metrics.height() > area.height()) {
            painter.setClipRect(area, Qt::IntersectClip);
        }
        if (width > area.width()) {
            drawOverflowingLine(painter, area, line, fitted);
        } else {
            painter.drawText(
                QPointF(alignedLeft(area, width, style.alignment), area.top() + metrics.ascent()),
                line);
        }
    }
    painter.restore();
}

}  // namespace ley5127::report
