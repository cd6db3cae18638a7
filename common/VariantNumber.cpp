#include "VariantNumber.h"

#include "RuntimeError.h"

namespace ley5127::common {

double requireNumber(const QVariant& value) {
    if (value.isNull()) {
        throw RuntimeError::invalidUseOfNull();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        throw RuntimeError::typeMismatch();
    }
    return number;
}

bool holdsNumber(const QVariant& value, double number) {
    return !value.isNull() && requireNumber(value) == number;
}

}  // namespace ley5127::common
