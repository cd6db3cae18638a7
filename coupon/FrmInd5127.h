#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace ley5127::data {
class Database;
class SystemLocationArea;
}  // namespace ley5127::data

namespace ley5127::coupon {

// The window that previews and prints the payment coupon of a down payment or an instalment.
class FrmInd5127 : public QDialog {
    Q_OBJECT

  public:
    // Loading the window runs the location start-up, so it may show the location message.
    FrmInd5127(data::Database& baseDatos, QWidget* owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    data::Database& baseDatos_;
    data::SystemLocationArea* ubicacion_;
    QGroupBox* comandos_;
    QPushButton* CmdSalir_;
};

}  // namespace ley5127::coupon
