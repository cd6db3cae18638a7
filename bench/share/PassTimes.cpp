#include "PassTimes.h"

#include "reads/BackgroundReads.h"

namespace ley5127::bench {

PassTimes::PassTimes(const reads::BackgroundReads& reads) {
    // Direct: the time a pass reports, not the time the GUI thread gets to the report.
    following_ = QObject::connect(
        &reads, &reads::BackgroundReads::passProgressed, &reads,
        [this](const QString& file, int percent) { progressed(file, percent); },
        Qt::DirectConnection);
}

PassTimes::~PassTimes() {
    QObject::disconnect(following_);
}

void PassTimes::progressed(const QString& file, int percent) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    // A report of the file's open pass, unless its percentage went back: a new pass began.
    for (std::size_t i = passes_.size(); i-- > 0;) {
        Pass& pass = passes_[i];
        if (pass.file == file && !pass.done && percent >= lastPercent_[i]) {
            lastPercent_[i] = percent;
            if (percent >= 100) {
                pass.ended = now;
                pass.done = true;
            }
            return;
        }
    }
    passes_.push_back(Pass{file, now, now, percent >= 100});
    lastPercent_.push_back(percent);
}

std::vector<PassTimes::Pass> PassTimes::all() const {
    const std::lock_guard lock(mutex_);
    return passes_;
}

}  // namespace ley5127::bench
