#include "Consulta.h"

#include "common/VariantNumber.h"
#include "data/Database.h"
#include "debt/CargoArrayLineas.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::coupon::core {

namespace {

constexpr double kOrdinaryTaxpayer = 1;

bool isDownPaymentOfTypeOne(const moratorium::CouponRow& row, int nCuota) {
    return nCuota == 1 && common::holdsNumber(row.nTipoCont, kOrdinaryTaxpayer);
}

double financingInterest(const moratorium::CouponRow& row, int nCuota) {
    if (nCuota == 0 || isDownPaymentOfTypeOne(row, nCuota)) {
        return 0;
    }
    return common::requireNumber(row.nInteres);
}

}  // namespace

CouponInputs CouponQuery::inputs(bool chkInt) const {
    CouponInputs made;
    made.aImpLinea = aImpLinea;
    made.dInteres = dInteres;
    made.chkInt = chkInt;
    return made;
}

CouponQuery Consulta(data::Database& db, int nPresen, int nCuota) {
    CouponQuery query;
    // The row and its breakdown from one state of each file.
    db.readTogether([&] {
        query.cuota = moratorium::openCoupon(db, nPresen, nCuota);
        query.aImpLinea = debt::CargoArrayLineas(
            db, debt::CouponDebtInput::fromCouponRow(query.cuota.row, nPresen, nCuota));
    });
    query.dInteres = financingInterest(query.cuota.row, nCuota);
    return query;
}

}  // namespace ley5127::coupon::core
