#pragma once

#include <QDialog>
#include <memory>

#include <exception>
#include <optional>
#include <vector>

#include "coupon/core/Consulta.h"
#include "coupon/core/ValidoCuota.h"
#include "coupon/output/CouponOutput.h"
#include "reads/view/WindowReads.h"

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
    // presentations: the run's search list, for the search dialog. The moratorium tables are
    // read on `reads`' thread; baseDatos is the local database the coupon's barcodes are
    // stored in.
    FrmInd5127(data::Database& baseDatos, QWidget* owner, output::CouponOutput output,
               const widgets::MessageBoxes& messages, lookup::KeptPresentationList& presentations,
               reads::BackgroundReads& reads);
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
    // Shows why the numbers were refused and sends the clerk to the box to mend.
    void ValidoCuota(const core::CuotaRechazada& rechazo);
    void HabilitoControl(bool flag);
    void runCouponCommand(output::Destino pDestino);
    // What a coupon command does on the reads' thread: the numbers checked, then the coupon
    // read and its copies made and read back in memory.
    struct CuponHecho {
        std::optional<core::CuotaRechazada> rechazo;  // set: nothing else was done
        core::CouponQuery cupon;
        std::vector<core::CouponCopy> copias;
        int fallasPdf = 0;         // copies whose PDF417 could not be encoded
        std::exception_ptr falla;  // why the coupon of accepted numbers could not be made
    };
    // The coupon made: a refusal of the numbers is shown, else its copies are stored and sent.
    void couponMade(output::Destino pDestino, CuponHecho hecho);
    void runBookletCommand(output::CopiasTalonario copias);
    void bookletRead(output::CopiasTalonario copias, const std::vector<output::CuotaLeida>& cuotas);
    // What would start another command or change its numbers: disabled while one reads.
    QList<QWidget*> commands() const;
    // Shows the error that stopped a command.
    void commandFailed(const std::exception_ptr& error);
    // Checks what both coupon commands check before reading: false when the presentation box
    // is refused.
    bool ValidoPresentacion();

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
    reads::view::WindowReads reads_;
    // Declared last, so destroyed first: a field losing the focus as the window is torn down
    // must not run a check on a window that is no longer whole.
    std::unique_ptr<widgets::FieldLeaveCheck> cuotaLeaveCheck_;
};

}  // namespace ley5127::coupon
