#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace ley5127::moratorium {

// A presentation's office code (nCodDpcia) with a number pattern ("00" on the form and the
// coupon, "/00" on the sheet). Many presentations carry no office code: it prints as 0, so the
// taxpayer's line reads "... / 00" rather than ending in a bare slash.
QString officeCodeText(const QVariant& nCodDpcia, const QString& pattern, const QLocale& locale);

}  // namespace ley5127::moratorium
