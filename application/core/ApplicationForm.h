#pragma once

#include <QVariant>

#include "debt/ApplicationDistribution.h"
#include "moratorium/CheckedPresentation.h"

namespace ley5127::application::core {

// What the financing application form prints, read for the validated presentation: its row,
// the debt breakdown of its down payment (aDeuda and aPorc), its total debt as the column holds
// it (possibly null) and its down payment.
struct ApplicationForm {
    moratorium::CheckedPresentation presentation;
    debt::ApplicationDebtLines lineas;
    QVariant vDeudTotal;
    double dAnticipo = 0;
};

}  // namespace ley5127::application::core
