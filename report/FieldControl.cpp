#include "FieldControl.h"

#include "LayoutStatement.h"

namespace ley5127::report {

std::unique_ptr<Control> FieldControl::fromLayout(ControlSpec& spec) {
    const QRect box = spec.statement.requireBox();
    TextStyle style = TextStyle::read(spec.statement, spec.defaultText);
    BoundValue value = BoundValue::read(spec.statement, spec.name);
    return std::make_unique<FieldControl>(spec.name, box, std::move(style), std::move(value));
}

QStringList FieldControl::dataColumns() const {
    return value_.isBound() ? QStringList{value_.column()} : QStringList{};
}

}  // namespace ley5127::report
