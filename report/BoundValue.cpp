#include "BoundValue_p.h"

#include "LayoutStatement.h"
#include "ProgramValues.h"
#include "RenderContext.h"
#include "ValueFormat_p.h"

namespace ley5127::report {

BoundValue BoundValue::read(LayoutStatement& statement, const QString& controlName) {
    BoundValue value;
    value.column_ = statement.take(QStringLiteral("column")).value_or(QString());
    value.format_ = statement.take(QStringLiteral("format")).value_or(QString());
    value.programName_ = statement.take(QStringLiteral("formula")).value_or(controlName);
    value.designText_ = statement.take(QStringLiteral("text")).value_or(QString());
    return value;
}

QString BoundValue::text(const RenderContext& context) const {
    if (isBound()) {
        return formatValue(context.columnValue(column_), context.formatFor(programName_, format_),
                           context.locale);
    }
    const QString* set = context.values ? context.values->text(programName_) : nullptr;
    return set ? *set : designText_;
}

}  // namespace ley5127::report
