#pragma once

#include <QMainWindow>

class QAction;

namespace ley5127::data {
class Database;
}

namespace ley5127::app {

// The main window: a coloured background with the program's emblem and the menu that opens the
// two print windows, each modally. Closing it or choosing "&Salir" ends the program.
class FrmInicio : public QMainWindow {
    Q_OBJECT

  public:
    explicit FrmInicio(data::Database& baseDatos);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* addMenuItem(QMenu& menu, const char* name, const QString& caption);
    void mnuSol5127_Click();
    void mnuCuota5127_Click();

    data::Database& baseDatos_;
};

}  // namespace ley5127::app
