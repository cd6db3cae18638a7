#include "SolicitudReports.h"

#include "common/widgets/MessageBoxes.h"

namespace ley5127::application {

namespace {

// Stands in until the report layouts are rendered: says so instead of printing nothing.
class UnavailableReports final : public SolicitudReports {
  public:
    void showApplicationForm(data::Recordset&, const debt::ApplicationDebtLines&, const QVariant&,
                             double, QWidget* owner) override {
        reportUnavailable(owner, QStringLiteral("Solicitud de Financiación"));
    }
    void showDeterminationSheet(data::Recordset&, data::Recordset&, QWidget* owner) override {
        reportUnavailable(owner, QStringLiteral("Planilla Determinativa"));
    }

  private:
    static void reportUnavailable(QWidget* owner, const QString& caption) {
        common::showCriticalMessage(
            owner,
            QStringLiteral("El informe \"%1\" no está disponible en esta versión del programa")
                .arg(caption));
    }
};

}  // namespace

// The renderer's implementation of the two reports replaces UnavailableReports here.
SolicitudReports& programSolicitudReports() {
    static UnavailableReports reports;
    return reports;
}

}  // namespace ley5127::application
