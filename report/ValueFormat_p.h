#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace ley5127::report {

// The text a field shows for a value with an output format, as a report designer prints it:
// - a null value shows nothing;
// - with no format, numbers show in full without grouping (with the locale's decimal point),
//   dates as the locale's short date and text as it stands;
// - a date format ("dd/mm/yyyy") applies to dates and to ISO date texts ("2001-05-31");
// - a number format applies to numbers and to texts that read as numbers;
// - a value the format does not apply to shows as it would with no format.
QString formatValue(const QVariant& value, const QString& format,
                    const QLocale& locale = QLocale());

}  // namespace ley5127::report
