// When the reads' passes over each file ran, from their progress reports.
#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <vector>

#include "BenchClock.h"

namespace ley5127::reads {
class BackgroundReads;
}

namespace ley5127::bench {

class PassTimes {
  public:
    struct Pass {
        QString file;
        Clock::time_point began;
        Clock::time_point ended;  // at 100 %; began while it runs
        bool done = false;
    };

    // Follows the passes reads reports from now on, as they report them (on the reads' thread).
    explicit PassTimes(const reads::BackgroundReads& reads);
    ~PassTimes();
    PassTimes(const PassTimes&) = delete;
    PassTimes& operator=(const PassTimes&) = delete;

    // The passes so far, in the order they began.
    std::vector<Pass> all() const;

  private:
    void progressed(const QString& file, int percent);

    QMetaObject::Connection following_;
    mutable std::mutex mutex_;
    std::vector<Pass> passes_;
    std::vector<int> lastPercent_;  // of each pass
};

}  // namespace ley5127::bench
