#pragma once

#include <QLocale>
#include <functional>

#include "application/core/SolicitudReports.h"
#include "report/preview/PreviewHooks.h"

namespace ley5127::report {
class ReportDocument;
}

namespace ley5127::report::preview {
class ProgramPrinter;
}

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::application::reports {

// The application window's two reports, laid out by the report renderer from their stored
// layouts and shown in the preview.
class RenderedSolicitudReports final : public core::SolicitudReports {
  public:
    // Shows a laid-out document over owner and returns when the user is done with it.
    using Presenter = std::function<void(const report::ReportDocument&, QWidget* owner)>;

    // The program's way: the modal preview on the program's printer, asking through the hooks
    // and telling of failures through the message boxes, with the numbers and dates of the
    // regional settings. The printer outlives this.
    RenderedSolicitudReports(report::preview::PreviewHooks hooks,
                             const widgets::MessageBoxes& messages,
                             report::preview::ProgramPrinter& printer);
    explicit RenderedSolicitudReports(Presenter presenter, QLocale locale = QLocale());

    void showApplicationForm(const core::ApplicationForm& form, QWidget* owner) override;
    void showDeterminationSheet(const core::DeterminationSheet& sheet, QWidget* owner) override;

  private:
    Presenter presenter_;
    QLocale locale_;
};

}  // namespace ley5127::application::reports
