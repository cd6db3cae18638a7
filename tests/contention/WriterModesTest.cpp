// The program's reads of t591Det while another process writes it: every result is the result of
// one complete state of the file, or the error of a file that does not settle; never a mixed row
// or a part of the table, with the index on and off.

#include <gtest/gtest.h>

#include "WriterRun.h"

namespace ley5127::contention {
namespace {

using namespace std::chrono_literals;

// Shorter than the program's settle time so that the test does not wait seconds, but longer
// than the 300 ms pause inside a record (three times the 100 ms a stamp once took to settle),
// and shorter than the writer's rest, so that the steady writers' states are served.
constexpr WriterPace kTestPace{700ms, data::dbf::SettleTimes{400ms, 2000ms}};

// The modes whose pauses inside a record the test's settle time outlasts (the 800 ms one is the
// benchmark's, at the program's own settle time).
QList<WriterMode> modesWithinTheSettleTime() {
    QList<WriterMode> modes;
    for (const WriterMode& mode : writerModes()) {
        if (mode.pause < kTestPace.settle.fine) {
            modes << mode;
        }
    }
    return modes;
}

class WriterModesTest : public ::testing::TestWithParam<WriterMode> {};

TEST_P(WriterModesTest, EveryReadSeesOneCompleteStateOrRefuses) {
    const WriterTally tally = runWriterMode(GetParam(), 3s, kTestPace);
    EXPECT_EQ(tally.wrong, 0) << tally.problems.join(QLatin1Char('\n')).toStdString();
    // The reads must also have got through: a loop that only refused would prove nothing.
    for (int read = 0; read < tally.matchedByRead.size(); ++read) {
        EXPECT_GT(tally.matchedByRead[read], 0) << read;
    }
}

// The same through the reads' thread, as the windows read: a rewrite in place and a writer that
// pauses inside a record.
TEST(WriterModesOnTheReadsThread, EveryReadSeesOneCompleteStateOrRefuses) {
    for (const WriterMode& mode : modesWithinTheSettleTime()) {
        if (mode.name != QLatin1String("inplace") && mode.name != QLatin1String("pause-mix")) {
            continue;
        }
        const WriterTally tally = runWriterMode(mode, 3s, kTestPace, ReadsOn::ReadsThread);
        EXPECT_EQ(tally.wrong, 0) << mode.name.toStdString() << "\n"
                                  << tally.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(tally.matched, 0) << mode.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WriterModesTest, ::testing::ValuesIn(modesWithinTheSettleTime()),
                         [](const auto& mode) {
                             std::string name = mode.param.name.toStdString();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace ley5127::contention
