// The program as a clerk starts it (startup::Programa, startup::Main) on a scratch state folder,
// for the benchmarks that drive its windows: the tables linked to a data folder, the messages
// recorded instead of shown, and the pages of the print windows painted where the program prints
// or previews them (PageArrivals).
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "PageArrivals.h"
#include "startup/Programa.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::coupon {
class FrmInd5127;
}

namespace ley5127::application {
class frmSolicitud;
}

namespace ley5127::lookup {
class frmBuscaPresen;
struct clsBuscaPresenta;
}  // namespace ley5127::lookup

namespace ley5127::bench {

class StartedProgram {
  public:
    // Makes the state folder (in the current folder) with RizUduvez.mdb, whose six tables are
    // linked to dataFolder and whose remembered system folder is the one above it, and the
    // coupon layout; nothing is started yet. The index and search-list caches are the user's
    // (XDG_CACHE_HOME chooses them).
    explicit StartedProgram(const QString& dataFolder);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // startup::Main: the main window shown and the reads ahead queued. Throws when it fails.
    void start();

    startup::Programa& programa() { return programa_; }
    reads::BackgroundReads& reads() { return *programa_.reads; }
    const widgets::MessageRecorder& messages() const { return messages_; }
    const PageArrivals& pages() const { return pages_; }

    // The print windows and the search dialog over the main window, shown (not modal), with
    // the program's parts.
    std::unique_ptr<coupon::FrmInd5127> showCouponWindow();
    std::unique_ptr<application::frmSolicitud> showApplicationWindow();
    std::unique_ptr<lookup::frmBuscaPresen> showSearchDialog(lookup::clsBuscaPresenta& result);

  private:
    QTemporaryDir state_;
    widgets::MessageRecorder messages_;
    startup::Programa programa_;
    PageArrivals pages_;
    std::unique_ptr<ArrivalCouponDevice> couponDevice_;
    application::reports::RenderedSolicitudReports solicitudReports_;
};

}  // namespace ley5127::bench
