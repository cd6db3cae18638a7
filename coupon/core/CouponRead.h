// What a coupon command reads before anything is drawn: the checks of the numbers, then the
// coupon, as one read of the moratorium tables.
#pragma once

#include <optional>

#include "coupon/core/Consulta.h"
#include "coupon/core/ValidoCuota.h"

namespace ley5127::coupon::core {

struct CouponRead {
    std::optional<CuotaRechazada> rechazo;  // set: the coupon was not read
    CouponQuery cupon;
};

// ValidoCuota, then, when it accepts the numbers, Consulta. Errors as theirs.
CouponRead readCoupon(data::Database& db, int nPresen, int nCuota);

}  // namespace ley5127::coupon::core
