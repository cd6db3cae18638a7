#pragma once

#include <QString>

#include "common/RuntimeError.h"

// The coupon layout receives each formula as a text "name='constant'": the name, "=" and one
// quoted text constant in which an apostrophe is written twice.
namespace ley5127::coupon::core {

// The value between the quotes of a formula: each apostrophe doubled.
QString quotedConstant(const QString& value);

struct FormulaValue {
    QString name;
    QString value;
};

// A formula text that is not a name, "=" and one quoted constant. Reported like the program's
// other run-time errors, with number 5 (invalid argument).
class FormulaTextError : public common::RuntimeError {
  public:
    explicit FormulaTextError(const QString& problem);
};

// Reads a formula text back: blanks may stand around the name, the "=" and the constant; a
// doubled apostrophe inside the constant reads as one. Anything else throws FormulaTextError.
FormulaValue parseFormula(const QString& text);

}  // namespace ley5127::coupon::core
