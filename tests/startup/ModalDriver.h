#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace ley5127::testing {

// Runs action on the next modal window that opens, from the event loop of the exec() that
// shows it, so that a test can drive a dialog the code under test opens and waits for. The
// watch ends at the first modal or after timeoutMs; deleting the returned timer ends it sooner
// (a caller whose action refers to its own locals must, when no modal opened). The progress of a
// read that runs long (as every read may under a sanitizer) is passed over: it is the reads'
// own, not the dialog the code opens.
inline QPointer<QTimer> onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000) {
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += poll->interval();
        if (modal != nullptr && modal != before && modal->isVisible() &&
            modal->objectName() != QLatin1String("ProgresoLectura")) {
            poll->deleteLater();
            poll->stop();
            action(modal);
        } else if (*waited > timeoutMs) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(10);
    return poll;
}

}  // namespace ley5127::testing
