#include "ProgramFont.h"

#include <QStringList>

namespace ley5127::widgets {

QFont programFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace ley5127::widgets
