#include "reads/ReadsEnded.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "reads/BackgroundReads.h"

namespace ley5127::reads {

bool runUntilReadsEnd(const BackgroundReads& reads, std::chrono::milliseconds limit) {
    QElapsedTimer waited;
    waited.start();
    while (reads.busy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (waited.elapsed() > limit.count()) {
            return false;
        }
        if (reads.busy()) {
            QThread::msleep(1);
        }
    }
    return true;
}

}  // namespace ley5127::reads
