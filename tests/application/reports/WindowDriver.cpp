#include "WindowDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "application/frmSolicitud.h"
#include "report/preview/ReportPreview.h"
#include "startup/ModalDriver.h"
#include "support/TestReads.h"

namespace ley5127::application::testing {

bool showActive(frmSolicitud& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void checkPresentation(frmSolicitud& window, const reads::BackgroundReads& reads, int nPresen) {
    // A preview closed a moment ago may have left the window inactive.
    showActive(window);
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("MskPresen"));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_Delete);  // the whole content is selected on entry
    QTest::keyClicks(field, QString::number(nPresen));
    QTest::keyClick(field, Qt::Key_Tab);
    ley5127::testing::waitForReads(reads);
}

bool pressAndLookAtPreview(frmSolicitud& window, const reads::BackgroundReads& reads,
                           const char* button,
                           const std::function<void(report::preview::ReportPreview&)>& look) {
    bool opened = false;
    const QPointer<QTimer> watch = ley5127::testing::onNextModal([&opened, &look](QWidget* modal) {
        if (auto* preview = qobject_cast<report::preview::ReportPreview*>(modal)) {
            opened = true;
            look(*preview);
        }
        modal->close();
    });
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    ley5127::testing::waitForReads(reads);
    // With no preview the watch would outlive opened and look, and fire on a later modal.
    delete watch.data();
    return opened;
}

}  // namespace ley5127::application::testing
