#include "FieldValues.h"

#include "report/Report.h"

namespace ley5127::application::reports {

QString valueOf(const FieldValues& values, const QString& field) {
    for (const FieldValue& value : values) {
        if (value.field == field) {
            return value.value;
        }
    }
    return {};
}

void setTexts(report::Report& report, const FieldValues& texts) {
    for (const FieldValue& text : texts) {
        report.setText(text.field, text.value);
    }
}

void setFormats(report::Report& report, const FieldValues& formats) {
    for (const FieldValue& format : formats) {
        report.setFormat(format.field, format.value);
    }
}

}  // namespace ley5127::application::reports
