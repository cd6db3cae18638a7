#pragma once

#include <QLocale>
#include <QString>

#include "CouponFigures.h"
#include "debt/CouponDistribution.h"
#include "moratorium/CouponRow.h"

// The payment data both barcodes of a coupon carry.
namespace ley5127::coupon::core {

inline constexpr int kCode128DataLength = 45;
inline constexpr int kTextoPdfLength = 229;
inline constexpr int kNameWidth = 30;

// "404", taxpayer number (11), year of fVencim (4), instalment (2), total in cents (11),
// fVencim as yyyymmdd (8), presentation (6): 45 digits whenever every number fits its width.
QString code128Data(const moratorium::CouponRow& row, const CouponFigures& figures,
                    const QLocale& locale);

// "404", taxpayer number (11), year of fVencim (4), instalment (2), presentation (6), fVencim as
// yyyymmdd (8), the name cut or filled with blanks to 30 characters, the eleven line amounts in
// cents (11 each), the applied interest in cents (11), two zero fields (11 each) and the total in
// cents (11): 229 characters whenever every number fits its width. Characters of the name that
// Windows-1252 cannot carry are replaced, and control characters become blanks, so the text is
// exactly what the symbol holds.
QString textoPdf(const moratorium::CouponRow& row, const debt::LineAmounts& aImpLinea,
                 const CouponFigures& figures, const QLocale& locale);

}  // namespace ley5127::coupon::core
