#include "RenderedSolicitudReports.h"

#include "PlanillaDeterminativa.h"
#include "SolicitudFinanciacion.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"

namespace ley5127::application::reports {

RenderedSolicitudReports::RenderedSolicitudReports(report::preview::PreviewHooks hooks,
                                                   const widgets::MessageBoxes& messages,
                                                   report::preview::ProgramPrinter& printer)
    : RenderedSolicitudReports([hooks = std::move(hooks), &messages, &printer](
                                   const report::ReportDocument& document, QWidget* owner) {
          // The preview gives the program's printer the sheet's orientation while it is
          // open and hands back the former one when it closes.
          report::preview::showPreview(document, hooks, messages, printer.printer(), owner);
      }) {}

RenderedSolicitudReports::RenderedSolicitudReports(Presenter presenter, QLocale locale)
    : presenter_(std::move(presenter)), locale_(std::move(locale)) {}

void RenderedSolicitudReports::showApplicationForm(data::Recordset& rsPresen,
                                                   const debt::ApplicationDebtLines& lineas,
                                                   const QVariant& vDeudTotal, double dAnticipo,
                                                   QWidget* owner) {
    const report::Report report = avrSolFin(rsPresen, lineas, vDeudTotal, dAnticipo, locale_);
    presenter_(report.prepare(locale_), owner);
}

void RenderedSolicitudReports::showDeterminationSheet(data::Recordset& rsPresen,
                                                      data::Recordset& rsPlanilla, QWidget* owner) {
    const report::Report report = avrPlanDeterm(rsPresen, rsPlanilla, locale_);
    presenter_(report.prepare(locale_), owner);
}

}  // namespace ley5127::application::reports
