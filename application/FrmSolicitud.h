#pragma once

#include <QDialog>

class QPushButton;

namespace ley5127::data {
class Database;
class SystemLocationArea;
}  // namespace ley5127::data

namespace ley5127::application {

// The window that prints a presentation's financing application and determination sheet.
class frmSolicitud : public QDialog {
    Q_OBJECT

  public:
    // Loading the window runs the location start-up, so it may show the location message.
    frmSolicitud(data::Database& baseDatos, QWidget* owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    data::Database& baseDatos_;
    data::SystemLocationArea* ubicacion_;
    QPushButton* cmdCerrar_;
};

}  // namespace ley5127::application
