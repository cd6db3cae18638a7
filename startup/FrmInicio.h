#pragma once

#include <QMainWindow>

class QAction;

namespace ley5127::data {
class Database;
}

namespace ley5127::application::core {
class SolicitudReports;
}

namespace ley5127::coupon::output {
class CouponOutput;
}

namespace ley5127::lookup {
class KeptPresentationList;
}

namespace ley5127::reads {
class BackgroundReads;
}

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::startup {

// The main window: a coloured background with the program's emblem and the menu that opens the
// two print windows, each modally, handing them the database and the parts they print and report
// through. Closing it or choosing "&Salir" ends the program.
class FrmInicio : public QMainWindow {
    Q_OBJECT

  public:
    // While reads ahead run, the status line says so.
    FrmInicio(data::Database& baseDatos, application::core::SolicitudReports& solicitudReports,
              const coupon::output::CouponOutput& couponOutput,
              const widgets::MessageBoxes& messages, lookup::KeptPresentationList& presentations,
              reads::BackgroundReads& reads);

    static inline const QString kReadingAheadText =
        QStringLiteral("Preparando los datos de la moratoria…");

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QAction* addMenuItem(QMenu& menu, const char* name, const QString& caption);
    void mnuSol5127_Click();
    void mnuCuota5127_Click();

    data::Database& baseDatos_;
    application::core::SolicitudReports& solicitudReports_;
    const coupon::output::CouponOutput& couponOutput_;
    const widgets::MessageBoxes& messages_;
    lookup::KeptPresentationList& presentations_;
    reads::BackgroundReads& reads_;
};

}  // namespace ley5127::startup
