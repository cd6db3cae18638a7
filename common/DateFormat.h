#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ley5127::common {

// Formats a date with a pattern of the original language: "d"/"dd" the day, "ddd"/"dddd" the
// weekday's short/long name, "m"/"mm" the month, "mmm"/"mmmm" its short/long name, "yy" and
// "yyyy" the year, "y" the day of the year, "/" the locale's date separator; other characters
// print as they stand and "\x" or quoted text is literal. A null or invalid date gives "".
QString formatDate(const QDate& date, const QString& pattern, const QLocale& locale = QLocale());

// The short date of the regional settings.
QString formatShortDate(const QDate& date, const QLocale& locale = QLocale());

}  // namespace ley5127::common
