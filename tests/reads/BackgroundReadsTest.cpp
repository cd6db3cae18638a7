// The reads' thread over a real database and dBASE file: values and errors handed back on the
// asking thread, requests before reads ahead, one pass for a file asked for while it is read
// ahead, and cancelled reads handing nothing back and keeping nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "data/dbf/IndexCache.h"
#include "reads/BackgroundReads.h"
#include "support/ErrorNumber.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"

using ley5127::data::Database;
using ley5127::data::RecordsetKind;
using ley5127::reads::BackgroundReads;
using ley5127::reads::ReadTicket;
using ley5127::testing::Gate;
using ley5127::testing::TestDatabase;
using ley5127::testing::waitForReads;

namespace {

constexpr int kPresentations = 20'000;

// The WHERE on NPRESEN makes the first lookup after a cleared cache read the whole file and build
// an index; later lookups use that index, which is what passes() and builds() count.
QString nameOf(Database& db, int nPresen) {
    return db
        .openRecordset("SELECT CAPYNOM FROM t591Pres WHERE NPRESEN = ?", RecordsetKind::Snapshot,
                       {nPresen})
        ->field("CAPYNOM")
        .toString();
}

// What the reads handed back to the test's thread.
struct Handed {
    // With neither callback run, value stays empty and error stays 0; the cancellation tests rely
    // on that.
    std::optional<QString> value;
    int error = 0;
    QThread* thread = nullptr;
};

class BackgroundReadsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch_ = new TestDatabase;
        QList<QVariantMap> rows;
        for (int n = 1; n <= kPresentations; ++n) {
            rows.append({{"NPRESEN", n}, {"CAPYNOM", QStringLiteral("TITULAR %1").arg(n)}});
        }
        scratch_->linkMoratorium({{"t591Pres", rows}});
        // Settled, so that a pass made for one read is kept for the next.
        QThread::msleep(2 * ley5127::testing::kTestSettle.fine.count());
    }
    static void TearDownTestSuite() { delete scratch_; }

    void SetUp() override {
        scratch_->db().indexCache().clear();
        // passes() and builds() are differences from this snapshot, so what earlier tests added
        // does not count; it is taken before the test queues any read.
        before_ = scratch_->db().indexCache().stats();
    }

    // Passes over the file and indexes built since the test began.
    std::uint64_t passes() { return scratch_->db().indexCache().stats().passes - before_.passes; }
    std::uint64_t builds() { return scratch_->db().indexCache().stats().builds - before_.builds; }
    std::size_t indexesHeld() { return scratch_->db().indexCache().stats().entries; }

    // Asks for the name of nPresen; what comes back lands in handed.
    ReadTicket askName(int nPresen, Handed& handed) {
        // The read runs later on another thread, so it takes nPresen by value. The two callbacks
        // run on the asking thread and write through a reference, so handed has to live until the
        // reads are over or cancelled.
        return reads_->request<QString>(
            &receiver_, [nPresen](Database& db) { return nameOf(db, nPresen); },
            [&handed](QString name) {
                handed.value = name;
                handed.thread = QThread::currentThread();
            },
            [&handed](std::exception_ptr error) {
                handed.error =
                    ley5127::testing::errorNumberOf([&] { std::rethrow_exception(error); });
                handed.thread = QThread::currentThread();
            });
    }

    static inline TestDatabase* scratch_ = nullptr;
    ley5127::data::dbf::IndexCacheStats before_;
    // Destroyed after reads_, since members go in reverse order, so the reads end before the
    // object their callbacks are bound to.
    QObject receiver_;
    std::unique_ptr<BackgroundReads> reads_ = BackgroundReads::sharing(scratch_->db());
};

TEST_F(BackgroundReadsTest, ValuesAndErrorsComeBackOnTheAskingThread) {
    Handed found;
    Handed missing;
    askName(7, found);
    reads_->request<int>(
        &receiver_,
        [](Database& db) {
            return db.openRecordset("SELECT 1 AS n FROM t591Nada", RecordsetKind::Snapshot)
                ->field("n")
                .toInt();
        },
        [&missing](int) { missing.value = QStringLiteral("a row"); },
        [&missing](std::exception_ptr error) {
            missing.error = ley5127::testing::errorNumberOf([&] { std::rethrow_exception(error); });
            missing.thread = QThread::currentThread();
        });
    waitForReads(*reads_);

    EXPECT_EQ(found.value, "TITULAR 7");
    EXPECT_EQ(found.thread, QThread::currentThread());
    EXPECT_FALSE(missing.value);
    EXPECT_EQ(missing.error, ley5127::data::ErrorNumber::TableNotFound);
    EXPECT_EQ(missing.thread, QThread::currentThread());
}

TEST_F(BackgroundReadsTest, ACancelledReadHandsNothingBackAndKeepsNoIndex) {
    // Cancelled while it waits its turn: it never runs.
    Gate gate;
    // The gate occupies the reads' thread, so the request below is still queued when it is
    // cancelled.
    ley5127::testing::holdReadsAt(*reads_, gate);
    Handed waiting;
    askName(5, waiting).cancel();
    gate.open();

    // Cancelled once it runs, before its lookup: the pass over the file stops at once.
    std::promise<void> started;
    Gate cancelled;
    Handed running;
    const ReadTicket ticket = reads_->request<QString>(
        &receiver_,
        [&](Database& db) {
            // started tells the test that the read is running, and the wait keeps it from its
            // lookup until cancel() has been called. Without this handshake the cancel could come
            // before the read started or after it had finished.
            started.set_value();
            cancelled.wait();
            return nameOf(db, 6);
        },
        [&running](QString name) { running.value = name; },
        [&running](std::exception_ptr) { running.error = -1; });
    started.get_future().wait();
    ticket.cancel();
    cancelled.open();
    waitForReads(*reads_);

    for (const Handed* handed : {&waiting, &running}) {
        EXPECT_FALSE(handed->value);
        EXPECT_EQ(handed->error, 0);
    }
    EXPECT_EQ(indexesHeld(), 0u);
    EXPECT_EQ(passes(), 0u);
}

TEST_F(BackgroundReadsTest, RequestsRunBeforeTheReadsAhead) {
    // The notes are written on the reads' thread and read on the test's, hence the lock on both
    // sides.
    std::mutex mutex;
    QStringList order;
    auto note = [&](const QString& what) {
        const std::lock_guard lock(mutex);
        order << what;
    };
    Gate gate;
    // With the thread held, all three reads are queued before one can run. The reads ahead are
    // asked for first, so the order found below comes from priority and not from arrival.
    ley5127::testing::holdReadsAt(*reads_, gate);
    reads_->setAheadReads(
        {[&](Database&) { note("ahead 1"); }, [&](Database&) { note("ahead 2"); }});
    reads_->readAhead();
    reads_->request<int>(
        &receiver_,
        [&](Database&) {
            note("request");
            return 0;
        },
        [](int) {}, [](std::exception_ptr) {});
    gate.open();
    waitForReads(*reads_);

    const std::lock_guard lock(mutex);
    EXPECT_EQ(order, (QStringList{"request", "ahead 1", "ahead 2"}));
}

TEST_F(BackgroundReadsTest, ARequestDuringAReadAheadFindsItsPassDone) {
    QSignalSpy aheadRunning(reads_.get(), &BackgroundReads::readingAhead);
    QSignalSpy progress(reads_.get(), &BackgroundReads::passProgressed);
    // Looking up presentation 1 builds the NPRESEN index for the whole file, so the request for
    // 20000 finds its row without a pass of its own, whichever of the two gets there first.
    reads_->setAheadReads({[](Database& db) { nameOf(db, 1); }});
    reads_->readAhead();
    Handed asked;
    askName(kPresentations, asked);
    waitForReads(*reads_);

    EXPECT_EQ(asked.value, QStringLiteral("TITULAR %1").arg(kPresentations));
    EXPECT_EQ(passes(), 1u);  // one pass over the file served both
    EXPECT_EQ(builds(), 1u);
    ASSERT_EQ(aheadRunning.size(), 2);
    EXPECT_TRUE(aheadRunning.at(0).at(0).toBool());
    EXPECT_FALSE(aheadRunning.at(1).at(0).toBool());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toString().toLower(), "t591pres.dbf");
    EXPECT_EQ(progress.last().at(1).toInt(), 100);
}

TEST_F(BackgroundReadsTest, TheEndOfTheReadsAheadIsToldBeforeTheReadsAreIdle) {
    // A slow listener on the reads' thread: whoever waits for the reads to end must find it
    // told, not still being told while the waiter reads what it recorded.
    auto toldEnded = std::make_shared<std::atomic<bool>>(false);
    // A direct connection runs the listener on the emitting thread, so its 100 ms sleep delays the
    // reads themselves; a queued one would run from an event loop and prove nothing.
    QObject::connect(
        reads_.get(), &BackgroundReads::readingAhead, reads_.get(),
        [toldEnded](bool running) {
            if (!running) {
                QThread::msleep(100);
                *toldEnded = true;
            }
        },
        Qt::DirectConnection);
    reads_->setAheadReads({[](Database&) {}});
    reads_->readAhead();
    waitForReads(*reads_);
    EXPECT_TRUE(*toldEnded);
}

TEST_F(BackgroundReadsTest, HeldReadsAheadWaitAndCountWhileRequestsRun) {
    auto aheadRuns = std::make_shared<std::atomic<int>>(0);
    reads_->holdAheadReads(true);
    reads_->setAheadReads({[aheadRuns](Database&) { ++*aheadRuns; }});
    reads_->readAhead();
    Handed asked;
    askName(3, asked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.value.has_value(); }, 10'000));
    // Time for a read ahead that ignored the hold to show itself.
    QTest::qWait(50);
    EXPECT_EQ(*aheadRuns, 0);
    // A held read ahead still counts as work to do, so busy() stays true with no request left.
    EXPECT_TRUE(reads_->busy());

    reads_->holdAheadReads(false);
    waitForReads(*reads_);
    EXPECT_EQ(*aheadRuns, 1);
}

TEST_F(BackgroundReadsTest, ADatabaseThatDoesNotOpenFailsEachRequestAndNoReadAhead) {
    // The assignment ends the fixture's reads and puts in ones whose database file does not exist.
    // A read ahead has no callback to tell, so only the request gets the error.
    reads_ = std::make_unique<BackgroundReads>(
        [] { return Database::open(scratch_->path("missing.mdb"), Database::kBusyWait); });
    reads_->setAheadReads({[](Database& db) { nameOf(db, 1); }});
    reads_->readAhead();
    Handed asked;
    askName(3, asked);
    waitForReads(*reads_);
    EXPECT_EQ(asked.error, ley5127::data::ErrorNumber::FileNotFound);
}

TEST_F(BackgroundReadsTest, DestroyedWithReadsUnderWayItStopsAndHandsNothingBack) {
    Gate gate;
    ley5127::testing::holdReadsAt(*reads_, gate);
    Handed queued;
    askName(9, queued);
    // Opened before reset(), as the held read has to return before its thread can end.
    gate.open();
    reads_.reset();
    // Delivers whatever might have been posted to this thread; a callback that slipped through
    // would fill queued now.
    QCoreApplication::processEvents();
    EXPECT_FALSE(queued.value);
    EXPECT_EQ(queued.error, 0);
}

}  // namespace
