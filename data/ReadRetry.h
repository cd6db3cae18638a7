#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace ley5127::data::dbf {
class FileReads;
class ReadRun;
struct SettleTimes;
}  // namespace ley5127::data::dbf

namespace ley5127::data {

// Runs statements so that each sees one state of every dBASE file it reads: when a file changed
// while the statement read it, or was caught half written, the statement runs again, a few times
// within about two seconds; then it fails with DbError FileBeingWritten naming the file. A file
// whose stamp has not yet stood still for the reads' settle time is waited for, a little past
// that patience when nothing else is wrong.
class ReadRetry {
  public:
    static constexpr std::chrono::milliseconds kPatience{2000};

    explicit ReadRetry(std::shared_ptr<dbf::FileReads> reads) : reads_(std::move(reads)) {}

    // Runs attempt, again while its reads are unusable. The attempt must start afresh each time
    // (a new statement, its rows read into a new place). Errors of a run whose reads were good
    // reach the caller as they are. Returns the run of the last attempt. Called inside another
    // attempt, it runs its own once in the outer run: several statements then read the same
    // state of each file, and a change repeats them all. inPieces: the attempt reads the first
    // rows of a statement whose others are read later by readMore.
    std::shared_ptr<dbf::ReadRun> run(const std::function<void()>& attempt, bool inPieces = false);

    // Reads more rows of the statement of an earlier run: its files must still be as that run
    // found them, or the rows read would mix two states (DbError FileBeingWritten).
    void readMore(const std::shared_ptr<dbf::ReadRun>& run, const std::function<void()>& fetch);

    std::uint64_t retries() const { return retries_; }
    // When the files read are taken as settled.
    const dbf::SettleTimes& settle() const;

  private:
    std::shared_ptr<dbf::FileReads> reads_;
    std::shared_ptr<dbf::ReadRun> outer_;  // the run of the attempt under way, if any
    std::uint64_t retries_ = 0;
};

// The description of error FileBeingWritten for a file's problem.
QString fileBeingWrittenText(const std::string& problem);

}  // namespace ley5127::data
