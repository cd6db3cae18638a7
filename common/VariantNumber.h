#pragma once

#include <QVariant>

namespace ley5127::common {

// The number a database value holds, as the original language reads a column into a number:
// a null throws RuntimeError::invalidUseOfNull() and text that is no number throws
// RuntimeError::typeMismatch().
double requireNumber(const QVariant& value);

}  // namespace ley5127::common
