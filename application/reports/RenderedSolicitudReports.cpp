#include "RenderedSolicitudReports.h"

#include "avrPlanDeterm.h"
#include "avrSolFin.h"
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

void RenderedSolicitudReports::showApplicationForm(const core::ApplicationForm& form,
                                                   QWidget* owner) {
    const report::Report report = avrSolFin(form, locale_);
    presenter_(report.prepare(locale_), owner);
}

void RenderedSolicitudReports::showDeterminationSheet(const core::DeterminationSheet& sheet,
                                                      QWidget* owner) {
    const report::Report report = avrPlanDeterm(sheet, locale_);
    presenter_(report.prepare(locale_), owner);
}

}  // namespace ley5127::application::reports
