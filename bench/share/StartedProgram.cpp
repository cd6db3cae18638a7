#include "StartedProgram.h"

#include <QDir>
#include <QPrinter>
#include <stdexcept>

#include "CouponProgramFolder.h"
#include "application/frmSolicitud.h"
#include "coupon/FrmInd5127.h"
#include "lookup/frmBuscaPresen.h"

namespace ley5127::bench {

StartedProgram::StartedProgram(const QString& dataFolder)
    : state_(QDir::current().filePath(QStringLiteral("stall-bench-XXXXXX"))),
      programa_(messages_),
      solicitudReports_(arrivalSolicitudReports(pages_)) {
    // Linked with indexes of its own, so that the program's start finds the user's cache as
    // the run left it.
    makeCouponProgramFolder(state_.path(), dataFolder);
    // The printer is asked for its resolution here, before anything is timed: the program asks
    // it at its first print.
    couponDevice_ =
        std::make_unique<ArrivalCouponDevice>(pages_, programa_.printer.printer().resolution());
}

StartedProgram::~StartedProgram() = default;

void StartedProgram::start() {
    if (!startup::Main(programa_, state_.path())) {
        throw std::runtime_error("the program did not start");
    }
}

std::unique_ptr<coupon::FrmInd5127> StartedProgram::showCouponWindow() {
    auto window = std::make_unique<coupon::FrmInd5127>(
        *programa_.BaseDatos, programa_.inicio.get(),
        coupon::output::CouponOutput(state_.path(), *couponDevice_, state_.path()), messages_,
        programa_.presentations, *programa_.reads);
    window->show();
    return window;
}

std::unique_ptr<application::frmSolicitud> StartedProgram::showApplicationWindow() {
    auto window = std::make_unique<application::frmSolicitud>(
        *programa_.BaseDatos, programa_.inicio.get(), solicitudReports_, messages_,
        programa_.presentations, *programa_.reads);
    window->show();
    return window;
}

std::unique_ptr<lookup::frmBuscaPresen> StartedProgram::showSearchDialog(
    lookup::clsBuscaPresenta& result) {
    auto dialog = std::make_unique<lookup::frmBuscaPresen>(
        *programa_.reads, programa_.presentations, result, messages_, programa_.inicio.get());
    dialog->show();
    return dialog;
}

}  // namespace ley5127::bench
