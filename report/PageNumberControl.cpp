#include "PageNumberControl.h"

#include "LayoutStatement.h"
#include "RenderContext.h"
#include "ValueFormat.h"

namespace ley5127::report {

namespace {

std::unique_ptr<Control> readPageNumber(ControlSpec& spec, PageNumberControl::Counts counts) {
    const QRect box = spec.statement.requireBox();
    TextStyle style = TextStyle::read(spec.statement, spec.defaultText);
    QString format = spec.statement.take(QStringLiteral("format")).value_or(QString());
    return std::make_unique<PageNumberControl>(spec.name, box, std::move(style), counts,
                                               std::move(format));
}

}  // namespace

std::unique_ptr<Control> PageNumberControl::pageNumberFromLayout(ControlSpec& spec) {
    return readPageNumber(spec, Counts::CurrentPage);
}

std::unique_ptr<Control> PageNumberControl::pageCountFromLayout(ControlSpec& spec) {
    return readPageNumber(spec, Counts::PageCount);
}

QString PageNumberControl::text(const RenderContext& context) const {
    const int number = counts_ == Counts::CurrentPage ? context.pageNumber : context.pageCount;
    return formatValue(number, context.formatFor(name(), format_), context.locale);
}

}  // namespace ley5127::report
