#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

#include "WriterModes.h"
#include "data/dbf/StampSettling.h"

namespace ley5127::contention {

// A read that takes longer than this waited for a file to settle or read it again.
inline constexpr std::chrono::milliseconds kSlowRead{50};

// What the program's reads gave while another process wrote t591Det in one mode.
struct WriterTally {
    int statements = 0;  // reads run, on both connections
    int matched = 0;     // results equal to the result of one complete state
    int refused = 0;     // the error of a file that did not settle
    int wrong = 0;       // results of no complete state, and any other error
    int retries = 0;     // reads run again because a file changed under them
    int slow = 0;        // reads that took longer than kSlowRead: they waited for a file
    std::chrono::milliseconds slowTime{0};  // the time those took, together
    std::chrono::milliseconds longest{0};   // the longest read
    QStringList problems;                   // the first few wrong results, for the report
    QList<int> matchedByRead;  // matched results of each program read, both connections
};

// How often the writer changes the file and when the reads take a state as settled.
struct WriterPace {
    std::chrono::milliseconds quiet;  // the writer's rest after each complete state
    data::dbf::SettleTimes settle;    // of both connections
};

// Where the indexed connection's reads run: on the caller's thread, or on a reads' thread of
// their own as the program runs them (reads/BackgroundReads.h).
enum class ReadsOn { CallingThread, ReadsThread };

// Links the fixture's two plans into a scratch program folder, writes every state of the mode
// with python3-dbf, takes each read's result on each state alone (index off), then starts
// tests/support/dbf_writer.py on t591Det and runs every read in turn, with the index on and
// off, for `duration`, at `pace`; the writer is stopped, by its process id, before this returns.
// Throws std::runtime_error when the set-up fails.
WriterTally runWriterMode(const WriterMode& mode, std::chrono::milliseconds duration,
                          const WriterPace& pace, ReadsOn readsOn = ReadsOn::CallingThread);

}  // namespace ley5127::contention
