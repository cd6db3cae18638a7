#include "SystemLocationArea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frmUbicacion.h"
#include "location/core/RememberedFolder.h"
#include "moratorium/SystemLocation.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TwipsToPixels.h"
#include "widgets/WidgetLook.h"

namespace ley5127::location {

SystemLocationArea::SystemLocationArea(data::Database& baseDatos, reads::BackgroundReads& reads,
                                       const widgets::MessageBoxes& messages, QWidget& window)
    : QWidget(&window),
      ubicaciones_(baseDatos),
      reads_(window, reads),
      messages_(messages),
      Label2_(new QLabel(QStringLiteral("Ubicación Sistema Ley5127:"), this)),
      TxtCamino_(new QLineEdit(this)),
      cmdUbicacion_(new QPushButton(QStringLiteral("..."), this)),
      CmdVincular_(new QPushButton(QStringLiteral("Vincular"), this)) {
    setObjectName(QStringLiteral("SystemLocationArea"));
    resize(widgets::twipsSize(5955, 720));

    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(widgets::twipsRect(0, 15, 2475, 330));
    widgets::setBold(*Label2_);
    widgets::setColour(*Label2_, QPalette::WindowText, QColor(0, 0, 192));

    TxtCamino_->setObjectName(QStringLiteral("TxtCamino"));
    TxtCamino_->setGeometry(widgets::twipsRect(2445, 0, 3090, 345));
    TxtCamino_->setMaxLength(core::kMaxFolderLength);
    widgets::setBold(*TxtCamino_);
    widgets::setColour(*TxtCamino_, QPalette::Text, QColor(0, 0, 255));

    cmdUbicacion_->setObjectName(QStringLiteral("cmdUbicacion"));
    cmdUbicacion_->setGeometry(widgets::twipsRect(5580, 0, 375, 375));
    cmdUbicacion_->setToolTip(
        QStringLiteral("Indique la carpeta donde se encuentra el Sistema de Moratorias"));

    CmdVincular_->setObjectName(QStringLiteral("CmdVincular"));
    CmdVincular_->setGeometry(widgets::twipsRect(4500, 390, 1005, 330));
    widgets::setBold(*CmdVincular_);
    // Inside a dialog the first auto-default button would take Enter from every box of the
    // window: Enter in the location box or a number field must not open the picker or link.
    cmdUbicacion_->setAutoDefault(false);
    CmdVincular_->setAutoDefault(false);

    // Any change of the folder, typed or set by the program, asks for a new link.
    connect(TxtCamino_, &QLineEdit::textChanged, CmdVincular_,
            [this] { CmdVincular_->setEnabled(true); });
    connect(cmdUbicacion_, &QPushButton::clicked, this, &SystemLocationArea::cmdUbicacion_Click);
    connect(CmdVincular_, &QPushButton::clicked, this, &SystemLocationArea::Vincular);
}

void SystemLocationArea::CargoUbicacion() {
    QString camino;
    try {
        camino = ubicaciones_.caminoRecordado();
    } catch (const data::DbError& error) {
        messages_.showCommandError(window(), error);
        CmdVincular_->setEnabled(true);
        return;
    }
    muestroCamino(camino);
    rutaDatos_ = moratorium::RutaDatos(camino);
    vinculoCarpeta(
        false,
        [this] {
            CmdVincular_->setEnabled(false);
            emit ubicacionLista();
        },
        [this] { CmdVincular_->setEnabled(true); });
}

void SystemLocationArea::muestroCamino(const QString& camino) {
    TxtCamino_->setText(camino);
    TxtCamino_->setCursorPosition(0);
}

void SystemLocationArea::Vincular() {
    const QString escrito = TxtCamino_->text();
    rutaDatos_ = moratorium::RutaDatos(escrito);
    vinculoCarpeta(
        true,
        [this, escrito] {
            // The data folder comes from the text as typed; the box shows the folder remembered.
            const QString camino = core::folderToRemember(escrito);
            if (camino != TxtCamino_->text()) {
                TxtCamino_->setText(camino);
            }
            try {
                ubicaciones_.recuerdoCamino(camino);
            } catch (const data::DbError& error) {
                messages_.showCommandError(window(), error);
                return;
            }
            CmdVincular_->setEnabled(false);
            emit ubicacionLista();
        },
        [this] {
            CmdVincular_->setEnabled(true);
            TxtCamino_->setFocus();
        });
}

void SystemLocationArea::vinculoCarpeta(bool reemplazoExistentes, std::function<void()> linked,
                                        std::function<void()> notLinked) {
    reads_.start<moratorium::FolderLink>(
        {TxtCamino_, cmdUbicacion_, CmdVincular_},
        [rutaDatos = rutaDatos_, reemplazoExistentes](data::Database& db) {
            return moratorium::LocationService(db).vinculoCarpeta(rutaDatos, reemplazoExistentes);
        },
        [this, linked, notLinked](const moratorium::FolderLink& vinculo) {
            if (!vinculo.markerFound) {
                informoUbicacionIncorrecta();
            } else if (vinculo.failure) {
                informoFallaVinculo(*vinculo.failure);
            } else {
                linked();
                return;
            }
            notLinked();
        },
        [this, notLinked](const std::exception_ptr& error) {
            messages_.showCommandError(window(), error);
            notLinked();
        },
        // Behind a pass the reads make ahead, the link waits for it: meanwhile the clerk types
        // the numbers, and a command pressed then shows the pass and runs after the link.
        reads::view::ReadInProgress::Progress::Quiet);
}

void SystemLocationArea::informoFallaVinculo(const data::DbError& falla) {
    // A missing file or folder means a wrong location; a damaged file, a file being written or
    // a busy database is said as it is, so the clerk can tell who must mend what.
    if (moratorium::LocationService::esUbicacionIncorrecta(falla)) {
        informoUbicacionIncorrecta();
    } else {
        messages_.showCommandError(window(), falla);
    }
}

void SystemLocationArea::cmdUbicacion_Click() {
    const std::optional<QString> carpeta = frmUbicacion::ElijoCarpeta(window());
    if (carpeta && !core::fitsRemembered(*carpeta)) {
        informoUbicacionIncorrecta();
    } else if (carpeta) {
        muestroCamino(*carpeta);
    }
    CmdVincular_->setEnabled(true);
}

void SystemLocationArea::informoUbicacionIncorrecta() {
    messages_.showPlainMessage(window(), kInvalidLocationText);
}

}  // namespace ley5127::location
