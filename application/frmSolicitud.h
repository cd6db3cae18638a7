#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "application/core/SolicitudWorkflow.h"
#include "reads/view/WindowReads.h"
#include "widgets/FieldLeaveCheck.h"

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
    // presentations: the run's search list, for the search dialog. The moratorium tables are
    // read on `reads`' thread.
    frmSolicitud(data::Database& baseDatos, QWidget* owner, core::SolicitudReports& reports,
                 const widgets::MessageBoxes& messages, lookup::KeptPresentationList& presentations,
                 reads::BackgroundReads& reads);
    ~frmSolicitud() override;

    // The validated presentation, or null.
    const moratorium::CheckedPresentation* rsPresen() const { return workflow_.presentation(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeControls();
    // The presentation check, run as the number field loses the focus: its read starts, and the
    // button clicked to leave the field, or any button pressed while the check reads, is pressed
    // once the check accepted the presentation (a message drops it, as it drops a click).
    widgets::FieldLeaveCheck::Press ValidoPresentacion(Qt::FocusReason reason);
    void presentationRead(std::optional<moratorium::CheckedPresentation> read);
    // True, keeping the button for later, while the check reads.
    bool waitsForTheCheck(QPushButton* button);
    void checkEnded(bool accepted);
    // The buttons that start a read of their own.
    QList<QWidget*> printCommands() const;
    void cmdSeleccionar_Click();
    void cmdImprimir_Click();
    void cmdPlanDeterm_Click();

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
    reads::view::WindowReads reads_;
    bool checking_ = false;
    QPointer<QPushButton> pendiente_;  // pressed while the check read
    // Declared last, so destroyed first: a field losing the focus as the window is torn down
    // must not run a check on a window that is no longer whole.
    std::unique_ptr<widgets::FieldLeaveCheck> presentationLeaveCheck_;
};

}  // namespace ley5127::application
