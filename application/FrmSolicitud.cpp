#include "FrmSolicitud.h"

#include <QKeyEvent>
#include <QPushButton>

#include "common/widgets/FixedDialog.h"
#include "common/widgets/Twips.h"
#include "data/ui/SystemLocationArea.h"

namespace ley5127::application {

frmSolicitud::frmSolicitud(data::Database& baseDatos, QWidget* owner)
    : QDialog(owner),
      baseDatos_(baseDatos),
      ubicacion_(new data::SystemLocationArea(baseDatos, this)),
      cmdCerrar_(new QPushButton(QStringLiteral("&Cerrar"), this)) {
    setObjectName(QStringLiteral("frmSolicitud"));
    setWindowTitle(QStringLiteral("Impresión Solicitud de Financiación"));
    common::setFixedDialogFrame(*this, common::twipsSize(6270, 2295));

    ubicacion_->move(common::twipsPoint(120, 120));
    cmdCerrar_->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar_->setGeometry(common::twipsRect(4800, 1800, 975, 375));
    cmdCerrar_->setAutoDefault(false);
    connect(cmdCerrar_, &QPushButton::clicked, this, &QWidget::close);

    // Left unplaced, the dialog opens centred on its owner, the main window; centring by the two
    // windows' sizes alone would put it near the screen's corner instead.
    ubicacion_->CargoUbicacion();
}

void frmSolicitud::keyPressEvent(QKeyEvent* event) {
    // No command of this window answers Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ley5127::application
