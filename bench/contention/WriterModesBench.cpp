// The program's reads while another process writes t591Det, one writer mode after the other:
// statements run, retries taken, refusals (the error of a file that does not settle), wrong
// results, which must be 0, and what the waits cost: the statements that took longer than
// 50 ms (they waited for the file), their mean time and the longest statement. The exit status
// is 1 when a result was wrong.
//
//     writer_modes_bench [SECONDS_PER_MODE [QUIET_MS [SETTLE_MS]]]    (default 60, 1500, 1000)
//
// QUIET_MS is the writer's rest after each complete state; SETTLE_MS the time a file's stamp
// must stand still before its state is read (the program's is 1000; 100 gives the old rule).

#include <cstdio>

#include "BenchMain.h"
#include "contention/WriterRun.h"

namespace {

using std::chrono::milliseconds;

// Runs each mode and prints its line; returns its wrong results.
int runMode(const ley5127::contention::WriterMode& mode, int seconds,
            const ley5127::contention::WriterPace& pace) {
    const auto tally =
        ley5127::contention::runWriterMode(mode, std::chrono::seconds(seconds), pace);
    const double slowMeanMs =
        tally.slow > 0 ? static_cast<double>(tally.slowTime.count()) / tally.slow : 0.0;
    std::printf("%-13s %10d %8d %8d %6d %6d %8.0f %8lld\n", qPrintable(mode.name), tally.statements,
                tally.retries, tally.refused, tally.wrong, tally.slow, slowMeanMs,
                static_cast<long long>(tally.longest.count()));
    for (const QString& problem : tally.problems) {
        std::printf("    %s\n", qPrintable(problem));
    }
    std::fflush(stdout);
    return tally.wrong;
}

int runModes(const ley5127::bench::BenchArguments& arguments) {
    const int seconds = arguments.number(0, 60);
    ley5127::contention::WriterPace pace{milliseconds(arguments.number(1, 1500)), {}};
    pace.settle.fine = milliseconds(arguments.number(2, 1000));
    std::printf("writer rests %lld ms; settle time %lld ms\n",
                static_cast<long long>(pace.quiet.count()),
                static_cast<long long>(pace.settle.fine.count()));
    std::printf("%-13s %10s %8s %8s %6s %6s %8s %8s\n", "mode", "statements", "retries", "refused",
                "wrong", "slow", "slow ms", "max ms");
    int wrong = 0;
    for (const auto& mode : ley5127::contention::writerModes()) {
        wrong += runMode(mode, seconds, pace);
    }
    return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ley5127::bench;
    return runBench(argc, argv, BenchApplication::Core,
                    {"[SECONDS_PER_MODE [QUIET_MS [SETTLE_MS]]]", 0, 3}, runModes);
}
