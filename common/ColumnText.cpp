#include "ColumnText.h"

#include "NumberFormat.h"
#include "VariantNumber.h"

namespace ley5127::common {

QString textOf(const QVariant& column) {
    return column.isNull() ? QString() : column.toString();
}

QString formatColumn(const QVariant& column, const QString& pattern, const QLocale& locale) {
    if (column.isNull()) {
        return {};
    }
    return formatNumber(requireNumber(column), pattern, locale);
}

}  // namespace ley5127::common
