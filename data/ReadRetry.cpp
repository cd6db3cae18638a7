#include "ReadRetry.h"

#include <algorithm>
#include <thread>

#include "DbError.h"
#include "data/dbf/FileReads.h"

namespace ley5127::data {

namespace {

using Clock = std::chrono::steady_clock;

// Makes a run current (and the outer run of nested attempts) for one attempt, and none after.
class CurrentRun {
  public:
    CurrentRun(dbf::FileReads& reads, std::shared_ptr<dbf::ReadRun> run,
               std::shared_ptr<dbf::ReadRun>& outer)
        : reads_(reads), outer_(outer) {
        outer_ = run;
        reads_.resume(std::move(run));
    }
    ~CurrentRun() {
        reads_.resume(nullptr);
        outer_.reset();
    }
    CurrentRun(const CurrentRun&) = delete;
    CurrentRun& operator=(const CurrentRun&) = delete;

  private:
    dbf::FileReads& reads_;
    std::shared_ptr<dbf::ReadRun>& outer_;
};

}  // namespace

QString fileBeingWrittenText(const std::string& problem) {
    return QString::fromStdString(problem) +
           QStringLiteral(" (the file is being written by another program or is damaged)");
}

std::shared_ptr<dbf::ReadRun> ReadRetry::run(const std::function<void()>& attempt, bool inPieces) {
    if (outer_) {
        attempt();
        return outer_;
    }
    const Clock::time_point giveUp = Clock::now() + kPatience;
    const Clock::time_point hardStop = giveUp + reads_->settle().longest();
    std::chrono::milliseconds pause{10};
    for (;;) {
        std::shared_ptr<dbf::ReadRun> run = reads_->start(inPieces);
        dbf::ReadProblem problem;
        {
            const CurrentRun current(*reads_, run, outer_);
            try {
                attempt();
                problem = run->check();
                if (!problem) {
                    return run;
                }
            } catch (const DbError&) {
                problem = run->check();
                if (!problem) {
                    throw;
                }
            }
        }
        // A stamp that is only too recent is waited out a little past the patience: the file
        // has not been seen to change.
        const auto wait =
            problem.wait.count() > 0
                ? std::chrono::duration_cast<std::chrono::milliseconds>(problem.wait) +
                      std::chrono::milliseconds(1)
                : pause;
        const Clock::time_point next = Clock::now() + wait;
        if (next > hardStop || (problem.wait.count() == 0 && next > giveUp)) {
            throw DbError(ErrorNumber::FileBeingWritten, fileBeingWrittenText(problem.text));
        }
        ++retries_;
        std::this_thread::sleep_for(wait);
        pause = std::min(pause * 2, std::chrono::milliseconds(250));
    }
}

const dbf::SettleTimes& ReadRetry::settle() const {
    return reads_->settle();
}

void ReadRetry::readMore(const std::shared_ptr<dbf::ReadRun>& run,
                         const std::function<void()>& fetch) {
    dbf::ReadProblem problem;
    {
        const CurrentRun current(*reads_, run, outer_);
        try {
            fetch();
            problem = run->check();
        } catch (const DbError&) {
            // A file replaced since the last batch reads as cut short: the change is the error.
            problem = run->check();
            if (!problem || problem.wait.count() > 0) {
                throw;
            }
        }
    }
    if (problem && problem.wait.count() == 0) {
        throw DbError(ErrorNumber::FileBeingWritten, fileBeingWrittenText(problem.text));
    }
}

}  // namespace ley5127::data
