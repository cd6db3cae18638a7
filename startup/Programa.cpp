#include "Programa.h"

#include <QApplication>

#include "AbroBase.h"
#include "StateFolderCheck.h"
#include "common/ProgramFolders.h"
#include "coupon/core/AcuerdoMancha.h"
#include "startup/AheadReads.h"
#include "widgets/ProgramFont.h"
#include "widgets/WhenOnScreen.h"

namespace ley5127::startup {

namespace {

// The reads ahead start at the latest this long after the main window was shown, on a screen
// that never exposes it.
constexpr std::chrono::seconds kLatestAheadStart{1};

}  // namespace

Programa::Programa() : Programa(modalMessages_) {}

Programa::Programa(const widgets::MessageBoxes& mensajes)
    : messages(mensajes),
      previewHooks(report::preview::systemPreviewHooks()),
      solicitudReports(previewHooks, messages, printer),
      couponDevice(previewHooks, messages, printer),
      couponOutput(common::programFolder(), couponDevice, common::stateFolder()),
      presentations(lookup::PresentationListStore(lookup::PresentationListStore::defaultFolder())),
      indexes(data::Database::userIndexCache()) {}

bool Main(Programa& programa, const QString& stateFolder) {
    QApplication::setFont(widgets::programFont());
    if (const QString problem = stateFolderProblem(stateFolder); !problem.isEmpty()) {
        programa.messages.showPlainMessage(nullptr, problem);
        return false;
    }
    programa.BaseDatos =
        AbroBase(stateFolder, programa.messages, data::Database::kBusyWait, programa.indexes);
    if (!programa.BaseDatos) {
        return false;
    }
    // A power loss in the middle of the last coupon may have left the picture behind its row.
    try {
        coupon::core::AcuerdoMancha(*programa.BaseDatos, stateFolder);
    } catch (const std::exception& error) {
        programa.messages.showCommandError(nullptr, error);
    }
    programa.reads = reads::BackgroundReads::sharing(*programa.BaseDatos);
    programa.reads->setAheadReads(aheadReads());
    programa.inicio = std::make_unique<FrmInicio>(*programa.BaseDatos, programa.solicitudReports,
                                                  programa.couponOutput, programa.messages,
                                                  programa.presentations, *programa.reads);
    programa.inicio->show();
    // Queued now, so that whoever waits for the reads waits for them, but run once the window is
    // on the screen: they never compete with showing it.
    programa.reads->holdAheadReads(true);
    programa.reads->readAhead();
    widgets::whenOnScreen(*programa.inicio, kLatestAheadStart,
                          [&reads = *programa.reads] { reads.holdAheadReads(false); });
    return true;
}

}  // namespace ley5127::startup
