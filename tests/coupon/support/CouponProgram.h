#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include "support/TestDatabase.h"

namespace ley5127::coupon::testing {

// Plans besides the two of linkTwoPlans (1234, financed type 1, instalments 1 to 3; 5678,
// financed type 2 named "D'ANGELO HNOS. S.R.L.", instalments 1 and 2), all at locality 5:
inline constexpr int kCashPlan = 3001;         // paid in one sum
inline constexpr int kNoPaymentCode = 3002;    // payment code without a value
inline constexpr int kNoTaxpayerType = 3003;   // financed, taxpayer type without a value
inline constexpr int kUnknownLocality = 3004;  // financed type 2, locality missing from t591Loca
inline constexpr int kUndatedInstalment =
    3005;  // financed type 2, instalment 2 of 3 has no due date

// A scratch program folder as the coupon finds it: RizUduvez.mdb with the moratorium tables
// written by python3-dbf and linked, the system folder remembered (so the window opens without
// the location message), and the built SI404Arx.rpt beside it.
class CouponProgram {
  public:
    CouponProgram();

    ley5127::testing::TestDatabase& scratch() { return scratch_; }
    data::Database& db() { return scratch_.db(); }
    const QString& folder() const { return scratch_.folder(); }
    QString path(const QString& relative) const { return scratch_.path(relative); }
    QString layoutPath() const;

    // Rows of Manchas, and its one row's columns.
    int manchasRows();

  private:
    ley5127::testing::TestDatabase scratch_;
};

}  // namespace ley5127::coupon::testing
