/*
 * Tracks the snapshots a statement reads and decides afterwards whether its result can stand.
 * Tables pin snapshots into the current run, and check() compares each with the file as it is now.
 * FileReads keeps one run current and closes the files of the run it displaces.
 */
#include "data/dbf/FileReads.h"

#include <algorithm>

#include "data/dbf/DbfSnapshot.h"

namespace ley5127::data::dbf {

void ReadRun::pin(std::shared_ptr<Snapshot> snapshot, std::int64_t pinnedNs) {
    const std::chrono::nanoseconds wait = timeToSettle(snapshot->stamp, pinnedNs, settle_);
    pins_.push_back(Pin{std::move(snapshot), wait});
}

void ReadRun::markUnsettled(std::string problem) {
    if (problem_.empty()) {
        problem_ = std::move(problem);
    }
}

ReadProblem ReadRun::check() {
    std::string changed;
    std::string recent;
    std::chrono::nanoseconds wait{0};
    for (const Pin& pin : pins_) {
        Snapshot& s = *pin.snapshot;
        FileStamp now;
        HeadBytes head{};
        // The header bytes are compared as well, which catches a rewritten header under an
        // unchanged stamp.
        if (!readFileStamp(s.path, now) || now != s.stamp || !readHead(s, head) || head != s.head) {
            changed = s.label + ": the file changed while it was read";
        } else if (pin.wait > wait) {
            // The longest wait covers every pin: 200 ms and 500 ms give 500 ms.
            wait = pin.wait;
            recent = s.label + ": the file was changed a moment before it was read";
        }
    }
    if (!problem_.empty()) {
        return ReadProblem{problem_};
    }
    if (!changed.empty()) {
        return ReadProblem{changed};
    }
    // With no wait left, `recent` is empty and the result tests false: the reads are good.
    return ReadProblem{recent, wait};
}

void ReadRun::closeFiles() {
    for (const Pin& pin : pins_) {
        pin.snapshot->source.close();
    }
}

std::shared_ptr<ReadRun> FileReads::start(bool inPieces) {
    resume(std::make_shared<ReadRun>(++lastId_, inPieces, settle_));
    return current_;
}

void FileReads::resume(std::shared_ptr<ReadRun> run) {
    // Resuming the run that is already current keeps its files open; null closes them.
    if (current_ && current_ != run) {
        current_->closeFiles();
    }
    current_ = std::move(run);
}

}  // namespace ley5127::data::dbf
