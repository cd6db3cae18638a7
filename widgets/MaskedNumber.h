#pragma once

class QLineEdit;

namespace ley5127::widgets {

// The whole number a digit-masked entry field holds, read as the program reads an entry as a
// number: the digits from its first position up to the first blank or other character, 0 when
// it starts with none (an empty field).
int maskedNumber(const QLineEdit& field);

// Whether no digit has been typed in the field: its text is only the mask's blanks.
bool isBlankMaskedField(const QLineEdit& field);

}  // namespace ley5127::widgets
