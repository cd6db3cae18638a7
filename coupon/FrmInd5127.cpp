#include "FrmInd5127.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>

#include "KeyPreview.h"
#include "coupon/core/ValidoCuota.h"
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
#include "widgets/WidgetLook.h"
#include "widgets/WindowBusyPointer.h"

namespace ley5127::coupon {

using widgets::twipsRect;

namespace {

QLabel* caption(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* boldCommandButton(const char* name, const QString& text, QWidget* parent) {
    QPushButton* button = widgets::commandButton(name, text, parent);
    widgets::setBold(*button);
    return button;
}

QCheckBox* tickedHiddenBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    widgets::setBold(*box);
    box->setChecked(true);
    box->setEnabled(false);
    box->hide();
    return box;
}

// What a command shows for the error that stopped it: a symbol that does not read back says
// which, every other error as every window reports it.
QString mensajeDeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const core::BarraIlegible& ilegible) {
        return ilegible.mensaje();
    } catch (const std::exception& other) {
        return widgets::commandErrorText(other);
    }
}

}  // namespace

FrmInd5127::FrmInd5127(data::Database& baseDatos, QWidget* owner, output::CouponOutput output,
                       const widgets::MessageBoxes& messages,
                       lookup::KeptPresentationList& presentations, reads::BackgroundReads& reads)
    : QDialog(owner),
      baseDatos_(baseDatos),
      output_(std::move(output)),
      messages_(messages),
      presentations_(presentations),
      ubicacion_(new location::SystemLocationArea(baseDatos, reads, messages, *this)),
      entradas_(new QGroupBox(this)),
      MskPresen_(widgets::presentationEntry(entradas_)),
      cmdSeleccionar_(widgets::commandButton("cmdSeleccionar", QStringLiteral("..."), entradas_)),
      MskCuota_(widgets::maskedEntry("MskCuota", QStringLiteral("000;_"), 9.75, entradas_)),
      ChkInt_(tickedHiddenBox("ChkInt", QStringLiteral("Con Int. de Financiación"), entradas_)),
      ChkRes_(tickedHiddenBox("ChkRes", QStringLiteral("Con Int. Resarcitorio"), entradas_)),
      mskFecha_(widgets::maskedEntry("mskFecha", QStringLiteral("00/00/0000;_"), 8.25, entradas_)),
      comandos_(new QGroupBox(this)),
      CmdVistaPrevia_(
          boldCommandButton("CmdVistaPrevia", QStringLiteral("&Vista Previa"), comandos_)),
      CmdImprime_(boldCommandButton("CmdImprime", QStringLiteral("&Imprimir"), comandos_)),
      CmdNew_(boldCommandButton("CmdNew", QStringLiteral("&Nuevo"), comandos_)),
      CmdSalir_(boldCommandButton("CmdSalir", QStringLiteral("&Salir"), comandos_)),
      CmdTalonario_(boldCommandButton("CmdTalonario", QStringLiteral("&Talonario"), entradas_)),
      picPDF_(new QLabel(this)),
      Data1_(new QLabel(QStringLiteral("Data1"), this)),
      reads_(*this, reads) {
    setObjectName(QStringLiteral("FrmInd5127"));
    setWindowTitle(QStringLiteral("Impresión Cuota Moratoria  5127/01"));
    widgets::setFixedDialogFrame(*this, widgets::twipsSize(6000, 3015));
    placeControls();
    setTabOrder();
    // Enter moves on from the entries and must not press a button behind the clerk's back.
    new widgets::EnterPressesButtons(*this);

    new KeyPreview(*this, *CmdSalir_);
    cuotaLeaveCheck_ =
        std::make_unique<widgets::FieldLeaveCheck>(*MskCuota_, [this] { cuotaVaciaEsCero(); });
    connect(cmdSeleccionar_, &QPushButton::clicked, this, &FrmInd5127::cmdSeleccionar_Click);
    connect(CmdVistaPrevia_, &QPushButton::clicked, this,
            [this] { runCouponCommand(output::Destino::VistaPrevia); });
    connect(CmdImprime_, &QPushButton::clicked, this,
            [this] { runCouponCommand(output::Destino::Impresora); });
    auto* talonario = new QMenu(CmdTalonario_);
    talonario->setObjectName(QStringLiteral("MenuTalonario"));
    QAction* contribuyente = talonario->addAction(QStringLiteral("Sólo &P/Contribuyente"));
    contribuyente->setObjectName(QStringLiteral("TalonarioContribuyente"));
    connect(contribuyente, &QAction::triggered, this,
            [this] { runBookletCommand(output::CopiasTalonario::Contribuyente); });
    QAction* ambas = talonario->addAction(QStringLiteral("&Ambas copias"));
    ambas->setObjectName(QStringLiteral("TalonarioAmbas"));
    connect(ambas, &QAction::triggered, this,
            [this] { runBookletCommand(output::CopiasTalonario::Ambas); });
    CmdTalonario_->setMenu(talonario);
    CmdTalonario_->setToolTip(QStringLiteral(
        "Todos los cupones del plan, desde la cuota indicada hasta la última, en un documento"));
    connect(CmdNew_, &QPushButton::clicked, this, &FrmInd5127::CmdNew_Click);
    connect(CmdSalir_, &QPushButton::clicked, this, &QWidget::close);

    // A folder linked is read ahead of the clerk, in the background.
    connect(ubicacion_, &location::SystemLocationArea::ubicacionLista, &reads,
            &reads::BackgroundReads::readAhead);
    // Left unplaced, the dialog opens centred on its owner, the main window.
    ubicacion_->CargoUbicacion();
}

FrmInd5127::~FrmInd5127() = default;

void FrmInd5127::placeControls() {
    ubicacion_->move(0, 0);

    entradas_->setObjectName(QStringLiteral("FrameEntradas"));
    entradas_->setGeometry(twipsRect(720, 840, 4320, 1095));
    caption("Label1_0", QStringLiteral("Presentación Nº: "), entradas_)
        ->setGeometry(twipsRect(45, 255, 1725, 285));
    MskPresen_->setGeometry(twipsRect(1785, 180, 885, 360));
    cmdSeleccionar_->setGeometry(twipsRect(2760, 180, 375, 360));
    caption("Label1_1", QStringLiteral("Cuota Nº : "), entradas_)
        ->setGeometry(twipsRect(60, 705, 1725, 240));
    MskCuota_->setGeometry(twipsRect(1785, 630, 570, 360));
    // In the frame's free room beside the instalment it starts from.
    CmdTalonario_->setGeometry(twipsRect(2760, 630, 1455, 360));

    // Never shown: the formulas read ChkInt, always ticked; the others take part in nothing.
    ChkInt_->setGeometry(twipsRect(1800, 1170, 2430, 105));
    ChkRes_->setGeometry(twipsRect(1800, 1170, 2430, 105));
    mskFecha_->setGeometry(twipsRect(1785, 1695, 1500, 330));
    mskFecha_->hide();
    QLabel* fechaCaption = caption("Label1_2", QStringLiteral("Fecha de Pago : "), entradas_);
    fechaCaption->setGeometry(twipsRect(465, 1740, 1305, 315));
    fechaCaption->hide();
    caption("Label1_3", QStringLiteral("Tipo de Pago : "), entradas_)->hide();

    comandos_->setObjectName(QStringLiteral("FrameComandos"));
    comandos_->setGeometry(twipsRect(360, 2280, 5040, 630));
    CmdVistaPrevia_->setGeometry(twipsRect(75, 180, 1245, 375));
    CmdImprime_->setGeometry(twipsRect(1365, 180, 1020, 375));
    CmdNew_->setGeometry(twipsRect(2760, 180, 1095, 375));
    CmdSalir_->setGeometry(twipsRect(3885, 180, 1095, 375));

    // The PDF417 picture and the coupon row pass to the layout in memory; these stay hidden.
    picPDF_->setObjectName(QStringLiteral("picPDF"));
    picPDF_->setGeometry(twipsRect(180, 2100, 2685, 345));
    picPDF_->hide();
    Data1_->setObjectName(QStringLiteral("Data1"));
    Data1_->setGeometry(twipsRect(4860, 2100, 1140, 345));
    Data1_->hide();
}

void FrmInd5127::setTabOrder() {
    // Typing a presentation, Enter, an instalment, Enter lands on "&Vista Previa".
    QWidget::setTabOrder(MskPresen_, MskCuota_);
    QWidget::setTabOrder(MskCuota_, CmdVistaPrevia_);
    QWidget::setTabOrder(CmdVistaPrevia_, CmdImprime_);
    QWidget::setTabOrder(CmdImprime_, CmdNew_);
    QWidget::setTabOrder(CmdNew_, CmdSalir_);
    QWidget::setTabOrder(CmdSalir_, cmdSeleccionar_);
    QWidget::setTabOrder(cmdSeleccionar_, CmdTalonario_);
    MskPresen_->setFocus();
}

int FrmInd5127::nPresen() const {
    return widgets::maskedNumber(*MskPresen_);
}

int FrmInd5127::nCuota() const {
    return widgets::maskedNumber(*MskCuota_);
}

void FrmInd5127::cuotaVaciaEsCero() {
    if (widgets::isBlankMaskedField(*MskCuota_)) {
        MskCuota_->setText(QStringLiteral("0"));
    }
}

bool FrmInd5127::ValidoPresen() {
    if (nPresen() != 0) {
        return true;
    }
    messages_.showCriticalMessage(this, core::kPresentacionNoValida);
    MskPresen_->setFocus();
    return false;
}

void FrmInd5127::HabilitoControl(bool flag) {
    for (QWidget* control : std::initializer_list<QWidget*>{CmdImprime_, CmdVistaPrevia_,
                                                            MskPresen_, MskCuota_, mskFecha_}) {
        control->setEnabled(flag);
    }
}

bool FrmInd5127::ValidoPresentacion() {
    cuotaVaciaEsCero();
    return ValidoPresen();
}

void FrmInd5127::ValidoCuota(const core::CuotaRechazada& rechazo) {
    messages_.showCriticalMessage(this, rechazo.mensaje);
    (rechazo.foco == core::CuotaRechazada::Campo::Cuota ? MskCuota_ : MskPresen_)->setFocus();
}

QList<QWidget*> FrmInd5127::commands() const {
    return {CmdVistaPrevia_, CmdImprime_, CmdTalonario_, CmdNew_,
            cmdSeleccionar_, MskPresen_,  MskCuota_};
}

void FrmInd5127::commandFailed(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const output::CuotaFallida& falla) {
        messages_.showCriticalMessage(
            this, QStringLiteral("Cuota %1: ").arg(falla.nCuota()) + mensajeDeError(falla.causa()));
    } catch (const std::exception&) {
        messages_.showCriticalMessage(this, mensajeDeError(std::current_exception()));
    }
}

void FrmInd5127::runCouponCommand(output::Destino pDestino) {
    if (reads_.running() || !ValidoPresentacion()) {
        return;
    }
    const int presen = nPresen();
    const int cuota = nCuota();
    const bool chkInt = ChkInt_->isChecked();
    // The device's resolution is asked here, on the window's thread.
    reads_.start<CuponHecho>(
        commands(),
        [presen, cuota, pDestino, chkInt, lector = output_.lector()](data::Database& db) {
            CuponHecho hecho;
            hecho.rechazo = core::ValidoCuota(db, presen, cuota);
            if (hecho.rechazo) {
                return hecho;
            }
            try {
                hecho.cupon = core::Consulta(db, presen, cuota);
                hecho.copias = output::CouponOutput::HagoCopias(
                    hecho.cupon, pDestino, chkInt, lector, [&hecho] { ++hecho.fallasPdf; });
            } catch (...) {
                hecho.falla = std::current_exception();
            }
            return hecho;
        },
        [this, pDestino](CuponHecho hecho) { couponMade(pDestino, std::move(hecho)); },
        [this](std::exception_ptr error) { commandFailed(error); });
}

void FrmInd5127::couponMade(output::Destino pDestino, CuponHecho hecho) {
    if (hecho.rechazo) {
        ValidoCuota(*hecho.rechazo);
        return;
    }
    // Once the numbers are accepted a print locks the entries, whatever happens next.
    if (pDestino == output::Destino::Impresora) {
        HabilitoControl(false);
    }
    cupon_ = std::move(hecho.cupon);
    for (int falla = 0; falla < hecho.fallasPdf; ++falla) {
        messages_.showBarcodeFailure(this);
    }
    if (hecho.falla) {
        commandFailed(hecho.falla);
        return;
    }
    try {
        // Show the disabled entries before the copies go out; a repaint, unlike running the
        // event loop, cannot start a second command meanwhile.
        repaint();
        const widgets::WindowBusyPointer busy(*this);
        output_.SalidaCupon(baseDatos_, cupon_, hecho.copias, pDestino, this);
    } catch (const std::exception&) {
        commandFailed(std::current_exception());
    }
}

void FrmInd5127::runBookletCommand(output::CopiasTalonario copias) {
    if (reads_.running() || !ValidoPresentacion()) {
        return;
    }
    const int presen = nPresen();
    const int desde = nCuota();
    // The numbers are checked as the single command checks them, then every coupon is read.
    using Leido = std::pair<std::optional<core::CuotaRechazada>, std::vector<output::CuotaLeida>>;
    reads_.start<Leido>(
        commands(),
        [presen, desde](data::Database& db) {
            Leido leido{core::ValidoCuota(db, presen, desde), {}};
            if (!leido.first) {
                leido.second = output::readBooklet(db, presen, desde);
            }
            return leido;
        },
        [this, copias](Leido leido) {
            if (leido.first) {
                ValidoCuota(*leido.first);
            } else {
                bookletRead(copias, leido.second);
            }
        },
        [this](std::exception_ptr error) { commandFailed(error); });
}

void FrmInd5127::bookletRead(output::CopiasTalonario copias,
                             const std::vector<output::CuotaLeida>& cuotas) {
    try {
        // Window-modal: the clerk can cancel, the window repaints, and no command starts
        // meanwhile.
        QProgressDialog progreso(QStringLiteral("Preparando los cupones del plan..."),
                                 QStringLiteral("Cancelar"), 0, 1, this);
        progreso.setObjectName(QStringLiteral("ProgresoTalonario"));
        progreso.setWindowTitle(windowTitle());
        progreso.setWindowModality(Qt::WindowModal);
        progreso.setMinimumDuration(0);
        const widgets::WindowBusyPointer busy(*this);
        output_.SalidaTalonario(
            baseDatos_, cuotas, copias, ChkInt_->isChecked(), this,
            [this] { messages_.showBarcodeFailure(this); },
            [&progreso](int hechas, int total) {
                progreso.setMaximum(total);
                progreso.setValue(hechas);
                return !progreso.wasCanceled();
            });
    } catch (const std::exception&) {
        commandFailed(std::current_exception());
    }
}

void FrmInd5127::cmdSeleccionar_Click() {
    const lookup::clsBuscaPresenta elegida =
        lookup::BuscoPresentacion(reads_.reads(), presentations_, messages_, this);
    MskPresen_->setText(QString::number(elegida.nPresen));
}

void FrmInd5127::CmdNew_Click() {
    HabilitoControl(true);
    MskPresen_->clear();
    MskCuota_->clear();
    mskFecha_->clear();
    mskFecha_->setEnabled(false);
    MskPresen_->setFocus();
}

void FrmInd5127::closeEvent(QCloseEvent* event) {
    reads_.cancel();
    cupon_ = {};
    QDialog::closeEvent(event);
}

}  // namespace ley5127::coupon
