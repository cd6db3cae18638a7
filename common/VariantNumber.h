#pragma once

#include <QVariant>

namespace ley5127::common {

// The number a database value holds: a null throws RuntimeError::invalidUseOfNull() and text
// that is no number throws RuntimeError::typeMismatch(), so a computation never silently takes
// an empty column as 0.
double requireNumber(const QVariant& value);

// True when the value holds exactly this number. An empty column holds no number, so it matches
// no code it is compared with (text that is no number still throws typeMismatch()).
bool holdsNumber(const QVariant& value, double number);

}  // namespace ley5127::common
