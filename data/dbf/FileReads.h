#pragma once

// The files one statement reads, so that it sees one state of each or is run again.
//
// The data layer starts a run before each statement; every dbase4 table pins its file (stamp and
// header bytes) at its first use in the run, and every later use in the run reads that same
// snapshot. After the statement, the run is checked: a file whose stamp or header bytes moved, a
// file changed less than the settle time before (StampSettling.h), or a file the statement found
// cut short makes the statement's result unusable, and the data layer runs it again. What this
// cannot see is in docs/dbase-reader.md.
//
// A run holds its files open only while it is current: they are closed when it ends or gives way
// (between the pieces of a read in pieces), so no writer that replaces a file is refused for them
// while the program is idle.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/dbf/FileStamp.h"
#include "data/dbf/StampSettling.h"

namespace ley5127::data::dbf {

struct Snapshot;

// Why a run's reads cannot be used.
struct ReadProblem {
    std::string text;  // with the file's name; empty when the reads are good
    // Only the stamps are too recent: the reads are good once this much longer has passed.
    std::chrono::nanoseconds wait{0};
    explicit operator bool() const { return !text.empty(); }
};

class ReadRun {
  public:
    ReadRun(std::uint64_t id, bool inPieces, const SettleTimes& settle)
        : id_(id), inPieces_(inPieces), settle_(settle) {}
    std::uint64_t id() const { return id_; }
    // The statement is read a piece at a time, each piece as soon as it is read: no table of the
    // run reads its whole file before its first row (a local copy of some columns is made so).
    bool inPieces() const { return inPieces_; }

    // The run reads this snapshot of its file; its stamp was taken at pinnedNs.
    void pin(std::shared_ptr<Snapshot> snapshot, std::int64_t pinnedNs);
    // The run met a file being written (cut short, ended early) or one it could not open.
    void markUnsettled(std::string problem);
    bool unsettled() const { return !problem_.empty(); }

    // Checks every pinned file now.
    ReadProblem check();
    // Closes every pinned file; a later read of the run opens it again, if it is the same file.
    void closeFiles();

  private:
    struct Pin {
        std::shared_ptr<Snapshot> snapshot;
        std::chrono::nanoseconds wait;
    };
    std::uint64_t id_;
    bool inPieces_;
    SettleTimes settle_;
    std::vector<Pin> pins_;
    std::string problem_;
};

// The runs of one connection: the current one is where its tables pin their files.
class FileReads {
  public:
    explicit FileReads(const SettleTimes& settle = {}) : settle_(settle) {}
    const SettleTimes& settle() const { return settle_; }
    std::shared_ptr<ReadRun> start(bool inPieces = false);
    // Makes a run current again, to read more rows of its statement; null: no run. The run that
    // was current closes its files.
    void resume(std::shared_ptr<ReadRun> run);
    ReadRun* current() const { return current_.get(); }

  private:
    SettleTimes settle_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<ReadRun> current_;
};

}  // namespace ley5127::data::dbf
