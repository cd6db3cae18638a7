#include "PageNumberControl_p.h"

#include "LayoutStatement.h"
#include "RenderContext.h"
#include "ValueFormat_p.h"

namespace ley5127::report {

namespace {

std::unique_ptr<Control> readPageNumber(ControlDefinition& definition,
                                        PageNumberControl::Counts counts) {
    const QRect box = definition.statement.requireBox();
    TextStyle style = TextStyle::read(definition.statement, definition.defaultText);
    QString format = definition.statement.take(QStringLiteral("format")).value_or(QString());
    return std::make_unique<PageNumberControl>(definition.name, box, std::move(style), counts,
                                               std::move(format));
}

}  // namespace

std::unique_ptr<Control> PageNumberControl::pageNumberFromLayout(ControlDefinition& definition) {
    return readPageNumber(definition, Counts::CurrentPage);
}

std::unique_ptr<Control> PageNumberControl::pageCountFromLayout(ControlDefinition& definition) {
    return readPageNumber(definition, Counts::PageCount);
}

QString PageNumberControl::text(const RenderContext& context) const {
    const int number = counts_ == Counts::CurrentPage ? context.pageNumber : context.pageCount;
    return formatValue(number, context.formatFor(name(), format_), context.locale);
}

}  // namespace ley5127::report
