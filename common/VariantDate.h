#pragma once

#include <QDate>
#include <QVariant>

namespace ley5127::common {

// The date a database value holds (a QDate or ISO "YYYY-MM-DD" text). A null throws
// RuntimeError::invalidUseOfNull(), anything else that is no date typeMismatch().
QDate requireDate(const QVariant& value);

}  // namespace ley5127::common
