// The local database while another process holds it: the start and a coupon wait for a short
// hold and succeed; a hold longer than they wait gives the plain message of a busy database,
// and Manchas and mancha.bmp still describe the same coupon.

#include <gtest/gtest.h>

#include <QFile>

#include "coupon/core/CouponFixture.h"
#include "coupon/core/Pdf417Encoder.h"
#include "coupon/core/PreparoCopia.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "startup/AbroBase.h"
#include "support/ErrorNumber.h"
#include "support/SpawnedProcess.h"
#include "support/TestDatabase.h"
#include "widgets/MessageBoxes.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::contention {
namespace {

using namespace std::chrono_literals;

// Far shorter than the ten-second holds it is used against, so those cases end in the busy error
// after about 300 ms.
constexpr auto kShortWait = 300ms;  // how long the "held longer" cases let the program wait

// tests/support/hold_database.py on the program's database, stopped by its process id.
class Holder {
  public:
    // The constructor returns only once the script has printed a line starting with "held", so
    // whatever a test does next meets a lock that is already taken. The twenty seconds bound the
    // start of the script, not the hold.
    Holder(const QString& mdb, const char* kind, double seconds)
        : process_(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(LEY5127_TEST_SUPPORT_DIR "/hold_database.py"), mdb,
                    QString::fromLatin1(kind), QString::number(seconds)},
                   ley5127::testing::SpawnOptions::readingOutput()) {
        if (!process_.readLine(std::chrono::seconds(20)).startsWith("held")) {
            throw std::runtime_error("the holder did not take the lock");
        }
    }

  private:
    ley5127::testing::SpawnedProcess process_;  // stopped, if still holding, when this ends
};

// Every test starts from a scratch folder with two linked plans and one stored coupon, and every
// coupon goes through couponOnce.
class LocalDatabaseBusyTest : public ::testing::Test {
  protected:
    // The earlier coupon matters: without it, "unchanged after a failure" could be met by an
    // absent file and an empty table.
    void SetUp() override {
        coupon::testing::linkTwoPlans(scratch_);
        couponOnce(scratch_.db());  // Manchas and mancha.bmp of an earlier coupon
    }

    // A file that cannot be opened reads as empty bytes, which differ from any real picture.
    QByteArray manchaFile() const {
        QFile file(scratch_.path(QStringLiteral("mancha.bmp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Any row count but one gives a marker text instead of a picture, so a missing or duplicated
    // row fails the comparison.
    QByteArray manchasPicture() {
        auto rows = scratch_.db().openRecordset(QStringLiteral("SELECT mancha FROM Manchas"),
                                                data::RecordsetKind::Snapshot);
        return rows->recordCount() == 1 ? rows->field(QStringLiteral("mancha")).toByteArray()
                                        : QByteArray("(not one row)");
    }
    // Encodes the running number padded with zeros to 229 digits, so the first coupon is 228 zeros
    // and a 1. The number grows on every call, failed ones included, so each coupon encodes a
    // different text and an old picture is not taken for a new one.
    QByteArray couponOnce(data::Database& db) {
        ++coupons_;
        coupon::core::Pdf417Encoder encoder;
        if (!encoder.CodificoPDF(QStringLiteral("%1").arg(coupons_, 229, 10, QLatin1Char('0')))) {
            throw std::runtime_error("the test symbol cannot be encoded");
        }
        const QByteArray vMancha = encoder.GeneroMancha();
        coupon::core::GraboBarras(db, scratch_.folder(), coupon::testing::kTypeOnePlan,
                                  QStringLiteral("barra"), vMancha);
        // Reached only when GraboBarras did not throw, so callers get back the picture they should
        // find stored.
        return vMancha;
    }

    ley5127::testing::TestDatabase scratch_;
    int coupons_ = 0;
};

// One recorder serves both holds. The short one must add nothing to it, so the single message
// checked at the end belongs to the long one.
TEST_F(LocalDatabaseBusyTest, StartWaitsForAShortHoldAndNamesALongOne) {
    widgets::MessageRecorder recorder;
    {
        const Holder holder(scratch_.mdbPath(), "exclusive", 1.0);
        EXPECT_NE(startup::AbroBase(scratch_.folder(), recorder), nullptr);
        EXPECT_TRUE(recorder.messages().isEmpty());
    }
    {
        const Holder holder(scratch_.mdbPath(), "exclusive", 10.0);
        // The holder is stopped when its block ends, so the test does not sit through the ten
        // seconds.
        EXPECT_EQ(startup::AbroBase(scratch_.folder(), recorder, kShortWait), nullptr);
    }
    // An assertion that stops the test, because first() needs a list that is not empty.
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().title, widgets::TituloAplicacion);
    EXPECT_EQ(recorder.messages().first().text,
              QStringLiteral("Se produjo el error 3050: la base de datos local está en uso por "
                             "otro programa; intente nuevamente"));
}

TEST_F(LocalDatabaseBusyTest, CouponWaitsForAShortHoldAndLeavesBothAsTheyWereAfterALongOne) {
    {
        const Holder holder(scratch_.mdbPath(), "immediate", 1.0);
        const QByteArray picture = couponOnce(scratch_.db());
        EXPECT_EQ(manchasPicture(), picture);
        EXPECT_EQ(manchaFile(), picture);
    }
    const QByteArray before = manchaFile();
    // Opened before the lock is taken, so the short wait is spent on the coupon and not on opening
    // the database.
    auto impatient = data::Database::open(scratch_.mdbPath(), kShortWait);
    {
        const Holder holder(scratch_.mdbPath(), "immediate", 10.0);
        try {
            couponOnce(*impatient);
            ADD_FAILURE() << "the coupon was stored while the database was held";
        } catch (const data::DbError& error) {
            EXPECT_EQ(widgets::commandErrorText(error),
                      QStringLiteral("Error 3050 la base de datos local está en uso por otro "
                                     "programa; intente nuevamente"));
        }
    }
    // Checked after the holder's block, when the lock is gone. Both sides are compared with the
    // same bytes, which also proves that table and file still agree.
    EXPECT_EQ(manchaFile(), before);
    EXPECT_EQ(manchasPicture(), before);
}

}  // namespace
}  // namespace ley5127::contention
