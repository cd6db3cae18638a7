#include "FrmInd5127.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "common/widgets/FixedDialog.h"
#include "common/widgets/Twips.h"
#include "common/widgets/WidgetLook.h"
#include "data/ui/SystemLocationArea.h"

namespace ley5127::coupon {

FrmInd5127::FrmInd5127(data::Database& baseDatos, QWidget* owner)
    : QDialog(owner),
      baseDatos_(baseDatos),
      ubicacion_(new data::SystemLocationArea(baseDatos, this)),
      comandos_(new QGroupBox(this)),
      CmdSalir_(new QPushButton(QStringLiteral("&Salir"), comandos_)) {
    setObjectName(QStringLiteral("FrmInd5127"));
    setWindowTitle(QStringLiteral("Impresión Cuota Moratoria  5127/01"));
    common::setFixedDialogFrame(*this, common::twipsSize(6000, 3015));

    ubicacion_->move(0, 0);
    comandos_->setObjectName(QStringLiteral("FrameComandos"));
    comandos_->setGeometry(common::twipsRect(360, 2280, 5040, 630));
    CmdSalir_->setObjectName(QStringLiteral("CmdSalir"));
    CmdSalir_->setGeometry(common::twipsRect(3885, 180, 1095, 375));
    CmdSalir_->setAutoDefault(false);
    common::setBold(*CmdSalir_);
    connect(CmdSalir_, &QPushButton::clicked, this, &QWidget::close);

    ubicacion_->CargoUbicacion();
}

void FrmInd5127::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        CmdSalir_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ley5127::coupon
