#pragma once

#include <QVariant>

#include "debt/ApplicationDistribution.h"

class QWidget;

namespace ley5127::data {
class Recordset;
}

namespace ley5127::application::core {

// The two documents the application window prints. Each call builds its report afresh, shows it
// in a modal preview over owner and returns when the user closes the preview; a failure throws
// (data::DbError, common::RuntimeError or another std::exception) and the window reports it.
class SolicitudReports {
  public:
    virtual ~SolicitudReports() = default;

    // The financing application form: rsPresen is the validated presentation's one row, lineas
    // the debt breakdown of its down payment (aDeuda and aPorc), vDeudTotal its total debt as the
    // column holds it (possibly null) and dAnticipo its down payment.
    virtual void showApplicationForm(data::Recordset& rsPresen,
                                     const debt::ApplicationDebtLines& lineas,
                                     const QVariant& vDeudTotal, double dAnticipo,
                                     QWidget* owner) = 0;

    // The determination sheet: rsPresen as above, whose name, tax number, office code, account
    // number and date all hold a value; rsPlanilla the sheet's debt lines, at least one, moved
    // to the first.
    virtual void showDeterminationSheet(data::Recordset& rsPresen, data::Recordset& rsPlanilla,
                                        QWidget* owner) = 0;
};

}  // namespace ley5127::application::core
