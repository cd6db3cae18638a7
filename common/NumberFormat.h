#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ley5127::common {

// Formats a number with one of the program's number patterns: "#" an optional digit, "0" a digit
// always shown, "," digit grouping, "." the decimal point, a trailing "%" multiplies by 100,
// other characters print as they stand. Grouping and decimal characters come from locale.
QString formatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

}  // namespace ley5127::common
