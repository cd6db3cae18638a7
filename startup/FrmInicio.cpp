#include "FrmInicio.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "application/frmSolicitud.h"
#include "coupon/FrmInd5127.h"
#include "reads/BackgroundReads.h"
#include "widgets/TwipsToPixels.h"

namespace ley5127::startup {

namespace {

QWidget* makeBackground(QWidget* parent) {
    auto* background = new QWidget(parent);
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 255));
    background->setPalette(palette);

    auto* emblem = new QLabel(background);
    emblem->setObjectName(QStringLiteral("Emblema"));
    emblem->setPixmap(QPixmap(QStringLiteral(":/emblema.png")));
    emblem->adjustSize();
    return background;
}

}  // namespace

FrmInicio::FrmInicio(data::Database& baseDatos,
                     application::core::SolicitudReports& solicitudReports,
                     const coupon::output::CouponOutput& couponOutput,
                     const widgets::MessageBoxes& messages,
                     lookup::KeptPresentationList& presentations, reads::BackgroundReads& reads)
    : baseDatos_(baseDatos),
      solicitudReports_(solicitudReports),
      couponOutput_(couponOutput),
      messages_(messages),
      presentations_(presentations),
      reads_(reads) {
    setObjectName(QStringLiteral("FrmInicio"));
    setWindowTitle(QStringLiteral("Plan Facilidades de Pago Ley 5127/01"));
    setCentralWidget(makeBackground(this));

    QMenu* impresiones = menuBar()->addMenu(QStringLiteral("&Impresiones"));
    impresiones->setObjectName(QStringLiteral("mnuImpresiones"));
    connect(addMenuItem(*impresiones, "mnuSol5127",
                        QStringLiteral("Form. Solicitud Financiación Ley 5127")),
            &QAction::triggered, this, &FrmInicio::mnuSol5127_Click);
    connect(addMenuItem(*impresiones, "mnuCuota5127", QStringLiteral("Anticipo - Cuota Ley 5127")),
            &QAction::triggered, this, &FrmInicio::mnuCuota5127_Click);
    connect(addMenuItem(*impresiones, "mnuSalir", QStringLiteral("&Salir")), &QAction::triggered,
            this, &QWidget::close);

    connect(&reads_, &reads::BackgroundReads::readingAhead, this, [this](bool running) {
        if (running) {
            statusBar()->showMessage(kReadingAheadText);
        } else if (QStatusBar* status = findChild<QStatusBar*>()) {
            status->clearMessage();
        }
    });

    const QRect screenArea = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    widgets::twipsSize(6735, 4335), screenArea));
}

QAction* FrmInicio::addMenuItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void FrmInicio::mnuSol5127_Click() {
    application::frmSolicitud ventana(baseDatos_, this, solicitudReports_, messages_,
                                      presentations_, reads_);
    ventana.exec();
}

void FrmInicio::mnuCuota5127_Click() {
    coupon::FrmInd5127 ventana(baseDatos_, this, couponOutput_, messages_, presentations_, reads_);
    ventana.exec();
}

void FrmInicio::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::quit();
}

}  // namespace ley5127::startup
