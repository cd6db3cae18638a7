#include "LabelControl_p.h"

#include "LayoutStatement.h"
#include "RenderContext.h"

namespace ley5127::report {

std::unique_ptr<Control> LabelControl::fromLayout(ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    TextStyle style = TextStyle::read(definition.statement, definition.defaultText);
    QString text = definition.statement.take(QStringLiteral("text")).value_or(QString());
    return std::make_unique<LabelControl>(definition.name, box, std::move(style), std::move(text));
}

QString LabelControl::text(const RenderContext& context) const {
    const QString* set = context.values ? context.values->text(name()) : nullptr;
    return set ? *set : text_;
}

}  // namespace ley5127::report
