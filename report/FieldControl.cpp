#include "FieldControl_p.h"

#include "LayoutStatement.h"

namespace ley5127::report {

std::unique_ptr<Control> FieldControl::fromLayout(ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    TextStyle style = TextStyle::read(definition.statement, definition.defaultText);
    BoundValue value = BoundValue::read(definition.statement, definition.name);
    return std::make_unique<FieldControl>(definition.name, box, std::move(style), std::move(value));
}

QStringList FieldControl::dataColumns() const {
    return value_.isBound() ? QStringList{value_.column()} : QStringList{};
}

}  // namespace ley5127::report
