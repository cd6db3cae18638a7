#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "CouponFigures.h"
#include "moratorium/CouponRow.h"

namespace ley5127::coupon::core {

// The copy labels: the tax office's and the taxpayer's printed copies, and the preview.
inline const QString kCopiaOficina = QStringLiteral("P/A.R.X.");
inline const QString kCopiaContribuyente = QStringLiteral("P/Contribuyente");
inline const QString kCopiaVistaPrevia = QStringLiteral(" ");

// One formula of the coupon layout: its slot number and its text "name='constant'".
struct Formula {
    int slot = 0;
    QString text;
};

// What one run of the coupon's formulas yields.
struct CouponFormulas {
    std::vector<Formula> formulas;  // in the order they are set, slot 17 never among them
    QString digitosBarra;           // the digits the Code 128 carries, an even number of them
    QString sBarra;                 // the Code 128 text in barcode-font characters (column c1)
    QString sTextoPDF;              // the PDF417 data
};

// Every formula of the coupon from its row and the breakdown, with sCopia as the copy label.
// Values between quotes have their apostrophes doubled. Numbers and dates are formatted with
// the locale's separators. Errors of the row's values (a null due date, a days-overdue count
// beyond 16 bits, an amount out of range) throw common::RuntimeError.
CouponFormulas CargoFormulasCR(const moratorium::CouponRow& row, const CouponInputs& inputs,
                               const QString& sCopia, const QLocale& locale = QLocale());

}  // namespace ley5127::coupon::core
