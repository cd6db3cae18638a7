#include "TextStyle.h"

#include <cmath>

#include "LayoutStatement.h"
#include "TwipUnits.h"

namespace ley5127::report {

QFont reportFont(const QString& family, double points) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * kTwipsPerPoint)));
    // Unhinted outlines scale exactly, so a preview at any zoom breaks lines like the paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TextStyle TextStyle::read(LayoutStatement& statement, const TextStyle& defaults) {
    TextStyle style = defaults;
    const auto family = statement.take(QStringLiteral("font"));
    const auto size = statement.takePositiveNumber(QStringLiteral("size"));
    if (family || size) {
        const QFont base = style.font;
        style.font = reportFont(family.value_or(base.family()),
                                size.value_or(base.pixelSize() / kTwipsPerPoint));
        style.font.setBold(base.bold());
        style.font.setItalic(base.italic());
        style.font.setUnderline(base.underline());
    }
    if (statement.takeFlag(QStringLiteral("bold"))) {
        style.font.setBold(true);
    }
    if (statement.takeFlag(QStringLiteral("italic"))) {
        style.font.setItalic(true);
    }
    if (statement.takeFlag(QStringLiteral("underline"))) {
        style.font.setUnderline(true);
    }
    style.color = statement.takeColor(QStringLiteral("color")).value_or(style.color);
    style.alignment =
        statement
            .takeChoice<Qt::Alignment>(
                QStringLiteral("align"),
                {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}})
            .value_or(style.alignment);
    style.wrap = statement.takeFlag(QStringLiteral("wrap")) || style.wrap;
    return style;
}

}  // namespace ley5127::report
