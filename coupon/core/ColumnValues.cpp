#include "ColumnValues.h"

#include <cmath>
#include <limits>

#include "common/NumberFormat.h"
#include "common/RuntimeError.h"
#include "common/VariantNumber.h"

namespace ley5127::coupon::core {

QString plainNumber(const QVariant& column, const QLocale& locale) {
    if (column.isNull()) {
        return {};
    }
    const double value = common::requireNumber(column);
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

bool isEmptyOrZero(const QVariant& column) {
    return column.isNull() || common::requireNumber(column) == 0.0;
}

double centsOf(common::Currency amount) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 100;
    if (amount.units() > kLimit || amount.units() < -kLimit) {
        throw common::RuntimeError::overflow();
    }
    // units are ten-thousandths: a hundredth of them is the exact number of cents.
    return static_cast<double>(amount.units()) / 100.0;
}

}  // namespace ley5127::coupon::core
