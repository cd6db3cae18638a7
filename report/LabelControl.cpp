#include "LabelControl.h"

#include "LayoutStatement.h"
#include "RenderContext.h"

namespace ley5127::report {

std::unique_ptr<Control> LabelControl::fromLayout(ControlSpec& spec) {
    const QRect box = spec.statement.requireBox();
    TextStyle style = TextStyle::read(spec.statement, spec.defaultText);
    QString text = spec.statement.take(QStringLiteral("text")).value_or(QString());
    return std::make_unique<LabelControl>(spec.name, box, std::move(style), std::move(text));
}

QString LabelControl::text(const RenderContext& context) const {
    const QString* set = context.values ? context.values->text(name()) : nullptr;
    return set ? *set : text_;
}

}  // namespace ley5127::report
