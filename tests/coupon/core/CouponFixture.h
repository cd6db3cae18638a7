#pragma once

#include <QList>
#include <QVariantMap>

#include "coupon/core/CouponFigures.h"
#include "moratorium/CouponRow.h"
#include "support/TestDatabase.h"

namespace ley5127::coupon::testing {

// Instalment 3 of presentation 1234, due 15/02/2002, of taxpayer 20-12345678-9 at office 7.
moratorium::CouponRow instalmentRow();

// Lines 1, 2, 10 and 11 adding up to 100.00, interest 15.50, made on 01/03/2002 with the
// interest box ticked.
core::CouponInputs instalmentInputs();

// The moratorium tables of two financed plans, linked into the scratch database:
// presentation 1234 (taxpayer type 1, presented 10/01/2002, instalments 1 to 3) and 5678
// (type 2, instalments 1 and 2), both at locality 5, with debt on lines 1, 2, 10 and 11.
// Each plan: total debt 1000.00, down payment 200.00, instalment 100.00, interest 15.50. The
// extra presentations get the same debt lines.
// One financed plan's t591Pres row at locality 5, office 7.
QVariantMap presentation(int nPresen, const QVariant& nTipoCont, const QString& name);

inline constexpr int kTypeOnePlan = 1234;
inline constexpr int kTypeTwoPlan = 5678;
void linkTwoPlans(ley5127::testing::TestDatabase& scratch,
                  const QList<QVariantMap>& extraPresentations = {},
                  const QList<QVariantMap>& extraInstalments = {});

}  // namespace ley5127::coupon::testing
