#pragma once

#include <QColor>
#include <QPen>

namespace ley5127::report {

class LayoutStatement;

// The pen of lines and rectangle outlines: one pixel at 96 dpi (15 twips) unless stated.
struct Outline {
    QColor color = Qt::black;
    int width = 15;  // twips

    // Reads the colour from `colorKey` and width= (twips).
    static Outline read(LayoutStatement& statement, const QString& colorKey);
    // No pen for a transparent colour.
    QPen pen() const;
};

}  // namespace ley5127::report
