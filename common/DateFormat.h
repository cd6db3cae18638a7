#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace ley5127::common {

// Formats a date with one of the program's date patterns: "d"/"dd" the day, "ddd"/"dddd" the
// weekday's short/long name, "m"/"mm" the month, "mmm"/"mmmm" its short/long name, "yy" and
// "yyyy" the year, "y" the day of the year, "/" the locale's date separator; other characters
// print as they stand and "\x" or quoted text is literal. A null or invalid date gives "".
QString formatDate(const QDate& date, const QString& pattern, const QLocale& locale = QLocale());

// The short date of the regional settings, in their order and with their separator, but always
// with a two-digit day and month and a four-digit year: a two-digit year on a legal document is
// ambiguous. Where the platform gives the user's own short date (the system locale on Windows),
// that format is followed as the user set it.
QString formatShortDate(const QDate& date, const QLocale& locale = QLocale());

}  // namespace ley5127::common
