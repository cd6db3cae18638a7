/*
 * Measures what the program's reads return while another process keeps rewriting t591Det. It first
 * puts each complete state in place alone and collects the results the reads give on it, then
 * starts the writer and runs the same reads in rounds on two connections, one with the index and
 * one without. Each result is looked up among the collected ones and counted as matched, refused
 * or wrong. The expected results must be complete before the writer starts, because both use the
 * same target file.
 */
#include "WriterRun.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "ProgramReads.h"
#include "common/RuntimeError.h"
#include "coupon/core/CouponFixture.h"
#include "data/Database.h"
#include "reads/BackgroundReads.h"
#include "reads/ReadsEnded.h"
#include "support/SpawnedProcess.h"
#include "support/TestDatabase.h"

namespace ley5127::contention {

namespace {

using Clock = std::chrono::steady_clock;

// The writer process, stopped by its own process id when this goes out of scope.
class WriterProcess {
  public:
    // The script receives the mode, the target and the state files as arguments, and its two times
    // through the environment. Waiting for "ready" keeps the reads from starting before the writer
    // has.
    WriterProcess(const WriterMode& mode, std::chrono::milliseconds quiet, const QString& target,
                  const QStringList& states)
        : process_(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(LEY5127_TEST_SUPPORT_DIR "/dbf_writer.py"),
                               mode.writerMode(), target} +
                       states,
                   ley5127::testing::SpawnOptions::readingOutput(
                       {QStringLiteral("LEY5127_WRITER_QUIET=") + seconds(quiet),
                        QStringLiteral("LEY5127_WRITER_PAUSE=") + seconds(mode.pause)})) {
        if (!process_.readLine(std::chrono::seconds(20)).startsWith("ready")) {
            throw std::runtime_error("the writer did not start");
        }
    }

  private:
    // The script takes seconds, so 300 ms is passed as "0.300". Static, because it is called while
    // process_ is still being built.
    static QString seconds(std::chrono::milliseconds time) {
        return QString::number(static_cast<double>(time.count()) / 1000.0, 'f', 3);
    }
    ley5127::testing::SpawnedProcess process_;
};

// Writes state0.dbf, state1.dbf and so on, and returns their paths in the order of the mode's
// states.
QStringList writeStates(const WriterMode& mode, const QString& folder) {
    QList<ley5127::testing::DbfTable> tables;
    QStringList paths;
    for (int i = 0; i < mode.states.size(); ++i) {
        ley5127::testing::DbfTable table(QStringLiteral("t591Det"), mode.states[i].rows);
        table.deleted = mode.states[i].deleted;
        table.file = QStringLiteral("state%1.dbf").arg(i);
        tables << table;
        paths << QDir(folder).filePath(table.file);
    }
    ley5127::testing::writeDbfTables(folder, tables);
    return paths;
}

std::unique_ptr<data::Database> openConnection(const QString& mdb,
                                               const data::dbf::SettleTimes& settle) {
    return data::Database::open(mdb, data::Database::kBusyWait, nullptr, settle);
}

std::unique_ptr<data::Database> openUnindexed(const QString& mdb, const QString& dataFolder,
                                              const data::dbf::SettleTimes& settle) {
    auto db = openConnection(mdb, settle);
    switchIndexOff(*db, dataFolder);
    return db;
}

// The result of each read on each state, the file holding that state alone.
std::vector<QSet<QString>> expectedResults(const QStringList& states, const QString& target,
                                           const QString& mdb, const QString& dataFolder,
                                           const data::dbf::SettleTimes& settle) {
    // One set for each read, holding its results over all states. States that give a read the same
    // result share one entry, and a later match does not tell which state was seen.
    std::vector<QSet<QString>> expected(static_cast<std::size_t>(programReadNames().size()));
    for (const QString& state : states) {
        // QFile::copy does not overwrite an existing file, so the target has to go first.
        QFile::remove(target);
        if (!QFile::copy(state, target)) {
            throw std::runtime_error("cannot copy a state file");
        }
        // A new connection for each state, so nothing a connection remembers of the previous file
        // can colour the result. With the index off, the expected values do not depend on the
        // index under test.
        auto db = openUnindexed(mdb, dataFolder, settle);
        for (std::size_t read = 0; read < expected.size(); ++read) {
            expected[read].insert(runProgramRead(*db, static_cast<int>(read)));
        }
    }
    return expected;
}

// Every problem is counted, but only the first five texts are kept, so a bad run stays readable.
void record(WriterTally& tally, const QString& problem) {
    ++tally.wrong;
    if (tally.problems.size() < 5) {
        tally.problems << problem;
    }
}

// Exactly 50 ms is not slow; 51 ms adds one to slow and 51 ms to slowTime.
void timeRead(WriterTally& tally, std::chrono::milliseconds took) {
    tally.longest = std::max(tally.longest, took);
    if (took > kSlowRead) {
        ++tally.slow;
        tally.slowTime += took;
    }
}

// Runs program read `which` on the reads' thread and waits for what it hands back.
QString runOnReadsThread(reads::BackgroundReads& reads, int which) {
    QString result;
    std::exception_ptr error;
    reads.request<QString>(
        &reads, [which](data::Database& db) { return runProgramRead(db, which); },
        [&result](QString read) { result = std::move(read); },
        [&error](std::exception_ptr failure) { error = std::move(failure); });
    // The callbacks write to locals of this function, so it waits for the read to end before using
    // them.
    if (!reads::runUntilReadsEnd(reads)) {
        throw std::runtime_error("a read on the reads' thread did not end");
    }
    // Rethrown on the calling thread, so the caller's handlers sort the error just as they do for
    // a direct read.
    if (error) {
        std::rethrow_exception(error);
    }
    return result;
}

}  // namespace

WriterTally runWriterMode(const WriterMode& mode, std::chrono::milliseconds duration,
                          const WriterPace& pace, ReadsOn readsOn) {
    ley5127::testing::TestDatabase scratch;
    coupon::testing::linkTwoPlans(scratch);
    const QString dataFolder = scratch.path(QStringLiteral("sistema/Datos/"));
    const QString target = QDir(dataFolder).filePath(QStringLiteral("t591Det.dbf"));
    const QStringList states = writeStates(mode, scratch.path(QStringLiteral("states")));
    const std::vector<QSet<QString>> expected =
        expectedResults(states, target, scratch.mdbPath(), dataFolder, pace.settle);

    const QStringList names = programReadNames();
    WriterTally tally;
    tally.matchedByRead = QList<int>(names.size(), 0);
    // Declared after scratch and therefore destroyed before it: the writer is stopped while its
    // folder still exists.
    WriterProcess writer(mode, pace.quiet, target, states);
    auto indexedConnection = openConnection(scratch.mdbPath(), pace.settle);
    data::Database& indexed = *indexedConnection;
    auto unindexed = openUnindexed(scratch.mdbPath(), dataFolder, pace.settle);
    // Null when the reads run on the calling thread. It shares the indexed connection and is
    // declared after it, so it ends first.
    const auto readsThread =
        readsOn == ReadsOn::ReadsThread ? reads::BackgroundReads::sharing(indexed) : nullptr;
    // Taken after both connections are set up, so only retries from the loop below are reported.
    const auto retriesBefore = indexed.readRetries() + unindexed->readRetries();
    const auto end = Clock::now() + duration;
    // The time is checked only between rounds. A round is four reads on two connections, so eight
    // statements, and the last one may run past the duration.
    while (Clock::now() < end) {
        for (int read = 0; read < names.size(); ++read) {
            for (data::Database* db : {&indexed, unindexed.get()}) {
                const QString where =
                    names[read] + (db == &indexed ? " (index on)" : " (index off)");
                ++tally.statements;
                const auto started = Clock::now();
                try {
                    // Only the indexed connection ever goes through the reads' thread; the other
                    // is read directly in both settings.
                    const QString result = db == &indexed && readsThread
                                               ? runOnReadsThread(*readsThread, read)
                                               : runProgramRead(*db, read);
                    if (expected[static_cast<std::size_t>(read)].contains(result)) {
                        ++tally.matched;
                        ++tally.matchedByRead[read];
                    } else {
                        record(tally, where + ": " + result);
                    }
                } catch (const data::DbError& error) {
                    // A refusal is an allowed outcome, counted apart from wrong results. Any other
                    // database error is a problem.
                    if (error.number() == data::ErrorNumber::FileBeingWritten) {
                        ++tally.refused;
                    } else {
                        record(tally, where + ": error " + QString::number(error.number()) + " " +
                                          error.description());
                    }
                } catch (const common::RuntimeError& error) {
                    // A std::runtime_error, such as the one for a read that did not end, is not
                    // caught here and ends the whole run.
                    record(tally, where + ": error " + QString::number(error.number()) + " " +
                                      error.description());
                }
                // Placed after the handlers, so refused and failed reads are timed too.
                timeRead(tally, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                                      started));
            }
        }
    }
    tally.retries =
        static_cast<int>(indexed.readRetries() + unindexed->readRetries() - retriesBefore);
    return tally;
}

}  // namespace ley5127::contention
