// A connection's passes over a file: the progress they report and a stop asked for midway.
#include <gtest/gtest.h>

#include <QDir>
#include <QThread>
#include <utility>
#include <vector>

#include "data/dbf/IndexCache.h"
#include "data/dbf/PassWatch.h"
#include "support/ErrorNumber.h"
#include "support/TestDatabase.h"

using ley5127::data::RecordsetKind;
using ley5127::testing::TestDatabase;

namespace {

// Enough records for a pass to report several times.
constexpr int kPresentations = 20'000;

QList<QVariantMap> presentations() {
    QList<QVariantMap> rows;
    for (int n = 1; n <= kPresentations; ++n) {
        rows.append({{"NPRESEN", n}, {"CAPYNOM", QStringLiteral("TITULAR %1").arg(n)}});
    }
    return rows;
}

// The tests share one connection, and its pass watch with it, so a test that sets callbacks has to
// put back an empty watch before it ends: they hold references to that test's locals.
class PassWatchTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch_ = new TestDatabase;
        scratch_->linkMoratorium({{"t591Pres", presentations()}});
        // Settled, so that a finished pass is kept.
        QThread::msleep(2 * ley5127::testing::kTestSettle.fine.count());
    }
    static void TearDownTestSuite() { delete scratch_; }
    void SetUp() override {
        db().indexCache().clear();
        before_ = db().indexCache().stats();
    }
    static std::uint64_t passes() { return db().indexCache().stats().passes - before_.passes; }

    static ley5127::data::Database& db() { return scratch_->db(); }
    static QString nameOf(int nPresen) {
        return db()
            .openRecordset("SELECT CAPYNOM FROM t591Pres WHERE NPRESEN = ?",
                           RecordsetKind::Snapshot, {nPresen})
            ->field("CAPYNOM")
            .toString();
    }

    static inline TestDatabase* scratch_ = nullptr;
    static inline ley5127::data::dbf::IndexCacheStats before_;
};

TEST_F(PassWatchTest, ProgressOnlyGrowsAndEndsWithTheWholeFile) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    QString file;
    db().passWatch().progress = [&](const QString& path, std::uint64_t read, std::uint64_t total) {
        file = QFileInfo(path).fileName();
        seen.emplace_back(read, total);
    };
    EXPECT_EQ(nameOf(12'345), "TITULAR 12345");
    db().passWatch() = {};

    EXPECT_EQ(file.toLower(), "t591pres.dbf");
    // One report at 0, one for the whole file and at least one in between.
    ASSERT_GT(seen.size(), 2u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Two reports in a row may give the same position, but none may fall back, and the total
        // stays that of the first report.
        EXPECT_GE(seen[i].first, seen[i - 1].first);
        EXPECT_EQ(seen[i].second, seen[0].second);
    }
    EXPECT_EQ(seen.front().first, 0u);
    EXPECT_EQ(seen.back().first, seen.back().second);
}

TEST_F(PassWatchTest, StoppedPassFailsAsInterruptedAndKeepsNothing) {
    int reports = 0;
    db().passWatch().progress = [&](const QString&, std::uint64_t, std::uint64_t) { ++reports; };
    // The first report stands at 0, so waiting for the second stops the pass once it is under way.
    db().passWatch().stopRequested = [&] { return reports >= 2; };
    EXPECT_EQ(ley5127::testing::errorNumberOf([] { nameOf(12'345); }),
              ley5127::data::ErrorNumber::Interrupted);
    db().passWatch() = {};
    // A stopped pass leaves no partial index and counts neither as a build nor as a pass.
    EXPECT_EQ(db().indexCache().stats().entries, 0u);
    EXPECT_EQ(db().indexCache().stats().builds, before_.builds);
    EXPECT_EQ(passes(), 0u);

    // The next statement builds the whole index and finds its row.
    EXPECT_EQ(nameOf(kPresentations), QStringLiteral("TITULAR %1").arg(kPresentations));
    // Presentation 20000 is the last record, which an index kept from the stopped pass would lack;
    // finding it took one whole pass.
    EXPECT_EQ(passes(), 1u);
    // The index is held now, so a second lookup makes no pass and the count stays at 1.
    EXPECT_EQ(nameOf(1), "TITULAR 1");
    EXPECT_EQ(passes(), 1u);
}

TEST_F(PassWatchTest, StopAskedDuringAScanStopsTheStatement) {
    int steps = 0;
    // Each question counts as a step: the first three are answered no, the fourth yes. No progress
    // callback is set, so the stop does not depend on one.
    db().passWatch().stopRequested = [&] { return ++steps > 3; };
    EXPECT_EQ(ley5127::testing::errorNumberOf([] {
                  db().openRecordset("SELECT count(*) AS n FROM t591Pres WHERE CAPYNOM LIKE '*9*'",
                                     RecordsetKind::Snapshot);
              }),
              ley5127::data::ErrorNumber::Interrupted);
    db().passWatch() = {};
    // With the watch cleared the same statement runs to its end, so the stop did not spoil the
    // connection; TITULAR 9 alone makes the count positive.
    EXPECT_GT(db().openRecordset("SELECT count(*) AS n FROM t591Pres WHERE CAPYNOM LIKE '*9*'",
                                 RecordsetKind::Snapshot)
                  ->field("n")
                  .toInt(),
              0);
}

}  // namespace
