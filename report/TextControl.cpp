#include "TextControl_p.h"

#include "BoxText.h"

namespace ley5127::report {

void TextControl::paint(QPainter& painter, const RenderContext& context) const {
    drawBoxText(painter, box(), text(context), style_);
}

}  // namespace ley5127::report
