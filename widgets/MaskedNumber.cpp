#include "MaskedNumber.h"

#include <QLineEdit>

namespace ley5127::widgets {

int maskedNumber(const QLineEdit& field) {
    const QString shown = field.displayText();
    qsizetype digits = 0;
    while (digits < shown.size() && shown.at(digits) >= QLatin1Char('0') &&
           shown.at(digits) <= QLatin1Char('9')) {
        ++digits;
    }
    // Entry fields take a few digits at most, well inside int.
    return digits == 0 ? 0 : shown.first(digits).toInt();
}

bool isBlankMaskedField(const QLineEdit& field) {
    // With a mask, text() leaves the blanks out, and what is left of a blank field is spaces.
    return field.text().trimmed().isEmpty();
}

}  // namespace ley5127::widgets
