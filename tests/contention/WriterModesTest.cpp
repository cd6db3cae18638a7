// The program's reads of t591Det while another process writes it: every result is the result of
// one complete state of the file, or the error of a file that does not settle; never a mixed row
// or a part of the table, with the index on and off.

#include <gtest/gtest.h>

#include "WriterRun.h"

namespace ley5127::contention {
namespace {

class WriterModesTest : public ::testing::TestWithParam<WriterMode> {};

TEST_P(WriterModesTest, EveryReadSeesOneCompleteStateOrRefuses) {
    using namespace std::chrono_literals;
    const WriterTally tally = runWriterMode(GetParam(), 2s);
    EXPECT_EQ(tally.wrong, 0) << tally.problems.join(QLatin1Char('\n')).toStdString();
    // The reads must also have got through: a loop that only refused would prove nothing.
    for (int read = 0; read < tally.matchedByRead.size(); ++read) {
        EXPECT_GT(tally.matchedByRead[read], 0) << read;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WriterModesTest, ::testing::ValuesIn(writerModes()),
                         [](const auto& mode) { return mode.param.name.toStdString(); });

}  // namespace
}  // namespace ley5127::contention
