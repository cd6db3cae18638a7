#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "application/core/SolicitudReports.h"

namespace ley5127::application::testing {

// Stands in for the report renderer: records what each print hands over and, when asked, fails
// as a report can (error 482).
class RecordingReports final : public core::SolicitudReports {
  public:
    struct Print {
        QString document;  // "application" or "sheet"
        int nPresen = 0;
        QVariant vDeudTotal;
        double dAnticipo = 0;
        debt::ApplicationDebtLines lineas;
        int sheetLines = 0;  // the sheet's debt lines
    };

    QList<Print> prints;
    bool fail = false;
    // Called with the owner as each report is shown, before it is recorded.
    std::function<void(QWidget* owner)> whileShown;

    void showApplicationForm(const core::ApplicationForm& form, QWidget* owner) override;
    void showDeterminationSheet(const core::DeterminationSheet& sheet, QWidget* owner) override;

  private:
    void record(const Print& print, QWidget* owner);
};

}  // namespace ley5127::application::testing
