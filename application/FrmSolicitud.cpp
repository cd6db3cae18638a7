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

    // The window opens centred on the main window, its owner, rather than at the position that
    // centring by the two windows' sizes alone would give.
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
