#include "coupon/core/CouponRead.h"

namespace ley5127::coupon::core {

CouponRead readCoupon(data::Database& db, int nPresen, int nCuota) {
    CouponRead read;
    read.rechazo = ValidoCuota(db, nPresen, nCuota);
    if (!read.rechazo) {
        read.cupon = Consulta(db, nPresen, nCuota);
    }
    return read;
}

}  // namespace ley5127::coupon::core
