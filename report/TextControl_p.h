#pragma once

#include "Control.h"
#include "TextStyle.h"

namespace ley5127::report {

// A control that writes one text into its box: labels, fields, page numbers, totals.
class TextControl : public Control {
  public:
    TextControl(QString name, QRect box, TextStyle style)
        : Control(std::move(name), box), style_(std::move(style)) {}

    void paint(QPainter& painter, const RenderContext& context) const override;
    // The text as the control shows it in the given context.
    virtual QString text(const RenderContext& context) const = 0;

    const TextStyle& style() const { return style_; }

  private:
    TextStyle style_;
};

}  // namespace ley5127::report
