#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <cstdint>

#include "common/Currency.h"
#include "debt/CouponDistribution.h"
#include "moratorium/CouponRow.h"

namespace ley5127::coupon::core {

// What the coupon is made from besides its row: the breakdown, the financing interest, the
// day it is made and the window's "Con Int. de Financiación" box (always ticked).
struct CouponInputs {
    debt::LineAmounts aImpLinea{};
    double dInteres = 0;
    QDate hoy = QDate::currentDate();
    bool chkInt = true;
};

// The values the formulas and both barcodes share.
struct CouponFigures {
    QString taxpayerText;        // "00-00000000-0" of nCuit, or of nCtaCte when nCuit is empty or 0
    QString taxpayerNumber;      // the same number as "00000000000"
    common::Currency lineTotal;  // sum of the eleven line amounts
    std::int16_t diasVencidos = 0;
    bool conInteres = false;     // more than 60 days overdue, or the interest box ticked
    double appliedInterest = 0;  // dInteres when conInteres, else 0
    common::Currency total;      // lineTotal plus the applied interest
};

// Works them out. A null fVencim throws RuntimeError::invalidUseOfNull(), a days-overdue count
// beyond 16 bits RuntimeError::overflow().
CouponFigures workOutFigures(const moratorium::CouponRow& row, const CouponInputs& inputs,
                             const QLocale& locale);

}  // namespace ley5127::coupon::core
