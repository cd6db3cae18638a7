#pragma once

#include <QDialog>
#include <memory>

#include "application/core/SolicitudWorkflow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ley5127::data {
class Database;
}

namespace ley5127::location {
class SystemLocationArea;
}

namespace ley5127::lookup {
class KeptPresentationList;
}

namespace ley5127::widgets {
class FieldLeaveCheck;
class MessageBoxes;
}  // namespace ley5127::widgets

namespace ley5127::application {

// The window that prints a presentation's financing application and determination sheet. The
// presentation typed or found is checked when the number field loses the focus; the row that
// passes, rsPresen, is what both print commands print. The steps are the workflow's; the window
// runs them and shows their messages and the name.
class frmSolicitud : public QDialog {
    Q_OBJECT

  public:
    // Loading the window runs the location start-up, so it may show the location message.
    // presentations: the run's search list, for the search dialog.
    frmSolicitud(data::Database& baseDatos, QWidget* owner, core::SolicitudReports& reports,
                 const widgets::MessageBoxes& messages,
                 lookup::KeptPresentationList& presentations);
    ~frmSolicitud() override;

    // The validated presentation, or null.
    const moratorium::CheckedPresentation* rsPresen() const { return workflow_.presentation(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeControls();
    // The presentation check, run as the number field loses the focus.
    void ValidoPresentacion();
    void cmdSeleccionar_Click();
    void cmdImprimir_Click();
    void cmdPlanDeterm_Click();

    data::Database& baseDatos_;
    core::SolicitudWorkflow workflow_;
    const widgets::MessageBoxes& messages_;
    lookup::KeptPresentationList& presentations_;
    location::SystemLocationArea* ubicacion_;
    QGroupBox* frame_;  // the captionless frame around the presentation's controls
    QLineEdit* MskPresen_;
    QLineEdit* txtcApyNom_;
    QPushButton* cmdSeleccionar_;
    QPushButton* cmdPlanDeterm_;
    QPushButton* cmdImprimir_;
    QPushButton* cmdCerrar_;
    // Declared last, so destroyed first: a field losing the focus as the window is torn down
    // must not run a check on a window that is no longer whole.
    std::unique_ptr<widgets::FieldLeaveCheck> presentationLeaveCheck_;
};

}  // namespace ley5127::application
