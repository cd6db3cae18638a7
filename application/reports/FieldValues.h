#pragma once

#include <QList>
#include <QString>

namespace ley5127::report {
class Report;
}

namespace ley5127::application::reports {

// A value the program gives one control of a report by its name: a text or an output format.
struct FieldValue {
    QString field;
    QString value;

    friend bool operator==(const FieldValue&, const FieldValue&) = default;
};
using FieldValues = QList<FieldValue>;

// The value given to the field of that name, or a null string when none is.
QString valueOf(const FieldValues& values, const QString& field);

void setTexts(report::Report& report, const FieldValues& texts);
void setFormats(report::Report& report, const FieldValues& formats);

}  // namespace ley5127::application::reports
