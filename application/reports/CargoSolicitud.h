#pragma once

#include <QLocale>
#include <QVariant>

#include "FieldValues.h"
#include "debt/ApplicationDistribution.h"
#include "moratorium/PresentationRow.h"

namespace ley5127::application::reports {

// The texts of the financing application form's computed fields, in the order they are set:
// address, taxpayer type, form of payment, periodicity, office, file number, the three instalment
// amounts, then the concept table (the "%" column fPor1..fPor12, debt Field1..Field12, down
// payment Field13..Field24, balance Field25..Field36). presentation is the presentation's row;
// lineas its breakdown; vDeudTotal and dAnticipo its total debt and down payment.
//
// The balance column is worked out from the debt and down payment as printed, so it agrees with
// them to the cent. A null vDeudTotal throws common::RuntimeError::invalidUseOfNull().
FieldValues CargoSolicitud(const moratorium::PresentationRow& presentation,
                           const debt::ApplicationDebtLines& lineas, const QVariant& vDeudTotal,
                           double dAnticipo, const QLocale& locale = QLocale());

}  // namespace ley5127::application::reports
