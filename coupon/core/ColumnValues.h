#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include "common/Currency.h"

// Reading the coupon row's column values into texts, as the coupon prints them.
namespace ley5127::coupon::core {

// The number as the program turns a number into text: whole numbers as plain digits, others
// with the locale's decimal separator. A null column gives the empty text.
QString plainNumber(const QVariant& column, const QLocale& locale);

// True when the column is null or holds the number 0.
bool isEmptyOrZero(const QVariant& column);

// The amount in cents, multiplied in exact currency arithmetic. Beyond the currency range it
// throws common::RuntimeError::overflow().
double centsOf(common::Currency amount);

}  // namespace ley5127::coupon::core
