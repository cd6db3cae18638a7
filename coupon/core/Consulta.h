#pragma once

#include "CouponFigures.h"
#include "debt/CouponDistribution.h"
#include "moratorium/CouponData.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon::core {

// The data of one coupon as the window keeps them between its steps: values only, so that they
// outlive the statements that read them.
struct CouponQuery {
    moratorium::CouponData cuota;   // the coupon row and the rows of its page, as read
    debt::LineAmounts aImpLinea{};  // the coupon's amount by discount line
    double dInteres = 0;            // the financing interest of the coupon

    // What its copies are made from besides the row, made today; chkInt is the window's
    // "Con Int. de Financiación" box.
    CouponInputs inputs(bool chkInt) const;
};

// Gathers the coupon of presentation nPresen, instalment nCuota (moratorium::openCoupon), then
// the breakdown of the coupon's amount, from the same state of each file as the row, and the
// financing interest: 0 for instalment 0, and for instalment 1 of a type-1 taxpayer (the down
// payment of that plan), else nInteres of the row. With no row, reading it throws data::DbError
// 3021 before the breakdown runs. Errors are not handled: engine errors throw data::DbError,
// the breakdown's common::RuntimeError.
CouponQuery Consulta(data::Database& db, int nPresen, int nCuota);

}  // namespace ley5127::coupon::core
