#pragma once

#include <QDialog>
#include <memory>

#include "coupon/core/Consulta.h"
#include "coupon/output/CouponOutput.h"

class QCheckBox;
class QGroupBox;
class QLabel;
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

namespace ley5127::coupon {

// The window that previews and prints the payment coupon of a down payment or an instalment.
// The presentation and instalment numbers are read from their boxes whenever a step needs them.
// After a print the entries and both coupon commands stay disabled until "&Nuevo".
class FrmInd5127 : public QDialog {
    Q_OBJECT

  public:
    // Loading the window runs the location start-up, so it may show the location message.
    // presentations: the run's search list, for the search dialog.
    FrmInd5127(data::Database& baseDatos, QWidget* owner, output::CouponOutput output,
               const widgets::MessageBoxes& messages, lookup::KeptPresentationList& presentations);
    ~FrmInd5127() override;

    // The coupon of the last command, or none.
    const core::CouponQuery& cupon() const { return cupon_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeControls();
    void setTabOrder();

    int nPresen() const;
    int nCuota() const;
    // An instalment box left empty counts as instalment 0 and shows it.
    void cuotaVaciaEsCero();

    bool ValidoPresen();
    bool ValidoCuota();
    void HabilitoControl(bool flag);
    void Consulta(output::Destino pDestino);
    void runCouponCommand(output::Destino pDestino);
    void runBookletCommand(output::CopiasTalonario copias);
    // Checks the numbers as both coupon commands do; false when a check refused them.
    bool ValidoNumeros();

    void cmdSeleccionar_Click();
    void CmdNew_Click();

    data::Database& baseDatos_;
    output::CouponOutput output_;
    const widgets::MessageBoxes& messages_;
    lookup::KeptPresentationList& presentations_;
    location::SystemLocationArea* ubicacion_;
    QGroupBox* entradas_;  // the captionless frame around the entries
    QLineEdit* MskPresen_;
    QPushButton* cmdSeleccionar_;
    QLineEdit* MskCuota_;
    QCheckBox* ChkInt_;
    QCheckBox* ChkRes_;
    QLineEdit* mskFecha_;
    QGroupBox* comandos_;  // the captionless frame around the commands
    QPushButton* CmdVistaPrevia_;
    QPushButton* CmdImprime_;
    QPushButton* CmdNew_;
    QPushButton* CmdSalir_;
    QPushButton* CmdTalonario_;  // every coupon of the plan from the instalment typed on
    QLabel* picPDF_;
    QLabel* Data1_;

    core::CouponQuery cupon_;  // the row, page rows, aImpLinea and dInteres of the last coupon
    // Declared last, so destroyed first: a field losing the focus as the window is torn down
    // must not run a check on a window that is no longer whole.
    std::unique_ptr<widgets::FieldLeaveCheck> cuotaLeaveCheck_;
};

}  // namespace ley5127::coupon
