#include "frmSolicitud.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "location/SystemLocationArea.h"
#include "lookup/frmBuscaPresen.h"
#include "widgets/CommandButton.h"
#include "widgets/EnterPressesButtons.h"
#include "widgets/FieldLeaveCheck.h"
#include "widgets/FixedDialog.h"
#include "widgets/MaskedEntry.h"
#include "widgets/MaskedNumber.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TwipsToPixels.h"
#include "widgets/WindowBusyPointer.h"

namespace ley5127::application {

using widgets::twipsRect;

namespace {

// A click takes the focus before the command runs, but a shortcut such as Alt+I would not, and
// the number field's check would never run. The button takes it on the press.
QPushButton* focusTakingButton(const char* name, const QString& text, QWidget* parent) {
    QPushButton* button = widgets::commandButton(name, text, parent);
    QObject::connect(button, &QPushButton::pressed, button,
                     [button] { button->setFocus(Qt::ShortcutFocusReason); });
    return button;
}

}  // namespace

frmSolicitud::frmSolicitud(data::Database& baseDatos, QWidget* owner,
                           core::SolicitudReports& reports, const widgets::MessageBoxes& messages,
                           lookup::KeptPresentationList& presentations,
                           reads::BackgroundReads& reads)
    : QDialog(owner),
      workflow_(reports),
      messages_(messages),
      presentations_(presentations),
      ubicacion_(new location::SystemLocationArea(baseDatos, reads, messages, *this)),
      frame_(new QGroupBox(this)),
      MskPresen_(widgets::presentationEntry(frame_)),
      txtcApyNom_(new QLineEdit(frame_)),
      cmdSeleccionar_(focusTakingButton("cmdSeleccionar", QStringLiteral("..."), frame_)),
      cmdPlanDeterm_(
          focusTakingButton("cmdPlanDeterm", QStringLiteral("Planilla Determinativa"), this)),
      cmdImprimir_(focusTakingButton("cmdImprimir", QStringLiteral("&Imprimir"), this)),
      cmdCerrar_(focusTakingButton("cmdCerrar", QStringLiteral("&Cerrar"), this)),
      reads_(*this, reads) {
    setObjectName(QStringLiteral("frmSolicitud"));
    setWindowTitle(QStringLiteral("Impresión Solicitud de Financiación"));
    widgets::setFixedDialogFrame(*this, widgets::twipsSize(6270, 2295));
    placeControls();

    presentationLeaveCheck_ = std::make_unique<widgets::FieldLeaveCheck>(
        *MskPresen_, [this](Qt::FocusReason reason) { return ValidoPresentacion(reason); });
    connect(cmdSeleccionar_, &QPushButton::clicked, this, &frmSolicitud::cmdSeleccionar_Click);
    connect(cmdImprimir_, &QPushButton::clicked, this, &frmSolicitud::cmdImprimir_Click);
    connect(cmdPlanDeterm_, &QPushButton::clicked, this, &frmSolicitud::cmdPlanDeterm_Click);
    connect(cmdCerrar_, &QPushButton::clicked, this, [this] {
        if (!waitsForTheCheck(cmdCerrar_)) {
            close();
        }
    });
    // Enter in the number field must not press a button behind the check's back.
    new widgets::EnterPressesButtons(*this);

    // A folder linked is read ahead of the clerk, in the background.
    connect(ubicacion_, &location::SystemLocationArea::ubicacionLista, &reads,
            &reads::BackgroundReads::readAhead);
    // Left unplaced, the dialog opens centred on its owner, the main window; centring by the two
    // windows' sizes alone would put it near the screen's corner instead.
    ubicacion_->CargoUbicacion();
}

frmSolicitud::~frmSolicitud() = default;

void frmSolicitud::placeControls() {
    ubicacion_->move(widgets::twipsPoint(120, 120));

    frame_->setGeometry(twipsRect(120, 960, 6015, 735));
    auto* Label1 = new QLabel(QStringLiteral("Presentación Nº: "), frame_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(twipsRect(120, 240, 1365, 285));

    MskPresen_->setGeometry(twipsRect(1560, 240, 885, 360));

    txtcApyNom_->setObjectName(QStringLiteral("txtcApyNom"));
    txtcApyNom_->setReadOnly(true);
    txtcApyNom_->setFocusPolicy(Qt::ClickFocus);  // the name can be copied, but Tab passes it
    txtcApyNom_->setGeometry(twipsRect(2520, 240, 2895, 360));

    cmdSeleccionar_->setGeometry(twipsRect(5520, 240, 375, 360));

    cmdPlanDeterm_->setGeometry(twipsRect(1560, 1800, 2055, 375));
    cmdImprimir_->setGeometry(twipsRect(3720, 1800, 975, 375));
    cmdCerrar_->setGeometry(twipsRect(4800, 1800, 975, 375));

    setTabOrder(MskPresen_, cmdSeleccionar_);
    setTabOrder(cmdSeleccionar_, cmdPlanDeterm_);
    setTabOrder(cmdPlanDeterm_, cmdImprimir_);
    setTabOrder(cmdImprimir_, cmdCerrar_);
    // The clerk starts by typing a presentation number.
    MskPresen_->setFocus();
}

widgets::FieldLeaveCheck::Press frmSolicitud::ValidoPresentacion(Qt::FocusReason reason) {
    using Press = widgets::FieldLeaveCheck::Press;
    const int nPresen = widgets::maskedNumber(*MskPresen_);
    if (nPresen <= 0) {
        return Press::GoesOn;  // an empty or zero field keeps the presentation validated before
    }
    workflow_.forgetPresentation();
    // The focus has already moved to the button clicked; its press waits for the check. A
    // shortcut's click comes later by itself, and waits the same way.
    pendiente_ = reason == Qt::MouseFocusReason
                     ? qobject_cast<QPushButton*>(QApplication::focusWidget())
                     : nullptr;
    checking_ = true;
    // No control is disabled: a button pressed meanwhile waits for the check.
    reads_.start<std::optional<moratorium::CheckedPresentation>>(
        {},
        [nPresen](data::Database& db) {
            return core::SolicitudWorkflow::readPresentation(db, nPresen);
        },
        [this](std::optional<moratorium::CheckedPresentation> read) {
            presentationRead(std::move(read));
        },
        [this](std::exception_ptr error) {
            checkEnded(false);
            messages_.showCommandError(this, error);
        });
    connect(reads_.current(), &reads::view::ReadInProgress::cancelled, this,
            [this] { checkEnded(false); });
    return Press::Dropped;
}

void frmSolicitud::presentationRead(std::optional<moratorium::CheckedPresentation> read) {
    try {
        if (const std::optional<QString> rejection = workflow_.checkPresentation(std::move(read))) {
            // The message drops the press that left the field, as any message would.
            checkEnded(false);
            messages_.showCriticalMessage(this, *rejection);
            return;
        }
        txtcApyNom_->setText(workflow_.presentation()->row.cApyNom.toString());
    } catch (const std::exception& error) {
        // A failure after the row was read leaves that row validated.
        checkEnded(false);
        messages_.showCommandError(this, error);
        return;
    }
    checkEnded(true);
}

bool frmSolicitud::waitsForTheCheck(QPushButton* button) {
    if (!checking_) {
        return false;
    }
    pendiente_ = button;
    return true;
}

void frmSolicitud::checkEnded(bool accepted) {
    checking_ = false;
    const QPointer<QPushButton> pressed = std::exchange(pendiente_, nullptr);
    if (accepted && pressed) {
        pressed->click();
    }
}

QList<QWidget*> frmSolicitud::printCommands() const {
    return {cmdSeleccionar_, cmdPlanDeterm_, cmdImprimir_};
}

void frmSolicitud::cmdSeleccionar_Click() {
    if (waitsForTheCheck(cmdSeleccionar_)) {
        return;
    }
    widgets::WindowBusyPointer busy(*this);
    const lookup::clsBuscaPresenta elegida =
        lookup::BuscoPresentacion(reads_.reads(), presentations_, messages_, this);
    // The check runs when the focus leaves the field again.
    MskPresen_->setText(QString::number(elegida.nPresen));
    txtcApyNom_->setText(elegida.cApyNom);
    MskPresen_->setFocus();
}

void frmSolicitud::cmdImprimir_Click() {
    if (waitsForTheCheck(cmdImprimir_)) {
        return;
    }
    // The validated row, not the field: the field may have been cleared or set to 0 since, which
    // keeps the earlier presentation in effect.
    const moratorium::CheckedPresentation* presentation = workflow_.presentation();
    if (presentation == nullptr) {
        return;
    }
    reads_.start<core::ApplicationForm>(
        printCommands(),
        [presentation = *presentation](data::Database& db) {
            return core::SolicitudWorkflow::readApplicationForm(db, presentation);
        },
        [this](const core::ApplicationForm& form) {
            try {
                widgets::WindowBusyPointer busy(*this);
                workflow_.showApplicationForm(form, this);
            } catch (const std::exception& error) {
                messages_.showCommandError(this, error);
            }
        },
        [this](std::exception_ptr error) { messages_.showCommandError(this, error); });
}

void frmSolicitud::cmdPlanDeterm_Click() {
    if (waitsForTheCheck(cmdPlanDeterm_)) {
        return;
    }
    const moratorium::CheckedPresentation* presentation = workflow_.presentation();
    if (presentation == nullptr) {
        return;
    }
    reads_.start<core::DeterminationSheet>(
        printCommands(),
        [row = presentation->row](data::Database& db) {
            return core::SolicitudWorkflow::readDeterminationSheet(db, row);
        },
        [this](const core::DeterminationSheet& sheet) {
            try {
                widgets::WindowBusyPointer busy(*this);
                if (const std::optional<QString> problem =
                        workflow_.showDeterminationSheet(sheet, this)) {
                    messages_.showCriticalMessage(this, *problem);
                }
            } catch (const std::exception& error) {
                messages_.showCommandError(this, error);
            }
        },
        [this](std::exception_ptr error) { messages_.showCommandError(this, error); });
}

void frmSolicitud::keyPressEvent(QKeyEvent* event) {
    // No command of this window answers Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSolicitud::closeEvent(QCloseEvent* event) {
    reads_.cancel();
    checkEnded(false);
    workflow_.forgetPresentation();
    QDialog::closeEvent(event);
}

}  // namespace ley5127::application
