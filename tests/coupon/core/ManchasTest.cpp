// A coupon's barcodes stored: "mancha.bmp" in the program folder and the one row of Manchas.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>

#include "CouponFixture.h"
#include "coupon/core/AcuerdoMancha.h"
#include "coupon/core/CargoFormulasCR.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/LectorBarras.h"
#include "coupon/core/PreparoCopia.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "moratorium/MoratoriumRows.h"
#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;
using testing::kTypeOnePlan;
using testing::kTypeTwoPlan;

class ManchasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::linkTwoPlans(scratch_);
        db().execute("INSERT INTO Manchas (nPresen, barra) VALUES (?1, ?2), (?3, ?4)",
                     {kTypeTwoPlan, QStringLiteral("old"), 7, QStringLiteral("older")});
    }
    data::Database& db() { return scratch_.db(); }
    QString manchaPath() const { return scratch_.path(QStringLiteral("mancha.bmp")); }

    QByteArray manchaFile() const {
        QFile file(manchaPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<data::Recordset> manchasRows() {
        return db().openRecordset("SELECT nPresen, barra, mancha FROM Manchas",
                                  data::RecordsetKind::Snapshot);
    }

    core::CouponCopy copyOf(const core::CouponQuery& query, const QString& sCopia, int* failures) {
        core::CouponInputs inputs = query.inputs(true);
        inputs.hoy = QDate(2002, 3, 1);
        return core::PreparoCopia(db(), scratch_.folder(), query.cuota.row, inputs, sCopia,
                                  core::LectorBarras(300), [failures] { ++*failures; });
    }

    ley5127::testing::TestDatabase scratch_;
};

TEST_F(ManchasTest, EachCopyLeavesExactlyItsOwnRowAndTheSamePictureFile) {
    const core::CouponQuery query = core::Consulta(db(), kTypeOnePlan, 2);
    int failures = 0;
    for (const QString& sCopia : {core::kCopiaOficina, core::kCopiaContribuyente}) {
        const core::CouponCopy copy = copyOf(query, sCopia, &failures);
        const auto rows = manchasRows();
        ASSERT_EQ(rows->recordCount(), 1);
        EXPECT_EQ(rows->field("nPresen").toInt(), kTypeOnePlan);
        EXPECT_EQ(rows->field("barra").toString(), copy.formulas.sBarra);
        EXPECT_EQ(rows->field("mancha").toByteArray(), copy.vMancha);
        EXPECT_EQ(manchaFile(), copy.vMancha);
        QImage picture;
        EXPECT_TRUE(picture.loadFromData(manchaFile(), "BMP"));
        EXPECT_GT(picture.width(), 200);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(QDir(scratch_.folder()).entryList({"mancha.bmp.*", "*.tmp"}).isEmpty());

    // The coupon read again now carries both barcodes as stored.
    const data::QueryRows again = moratorium::openCoupon(db(), kTypeOnePlan, 2).pageRows;
    EXPECT_EQ(again.value(0, "c1").toString().size(), 26);
    EXPECT_EQ(again.value(0, "mancha").toByteArray(), manchaFile());
}

TEST_F(ManchasTest, WithoutPictureTheRowHasNoneAndTheOldFileStays) {
    QFile earlier(manchaPath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier picture");
    earlier.close();

    core::GraboBarras(db(), scratch_.folder(), kTypeOnePlan, QStringLiteral("}-Cs~"), QByteArray());
    const auto rows = manchasRows();
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field("barra").toString(), QStringLiteral("}-Cs~"));
    EXPECT_TRUE(rows->field("mancha").isNull());
    EXPECT_EQ(manchaFile(), QByteArray("earlier picture"));
}

TEST_F(ManchasTest, UnwritablePictureFileStopsBeforeManchasChanges) {
    const QString missingFolder = scratch_.path(QStringLiteral("no/such/folder"));
    EXPECT_EQ(errorNumberOf([&] {
                  core::GraboBarras(db(), missingFolder, kTypeOnePlan, QStringLiteral("}-Cs~"),
                                    QByteArray("BM picture"));
              }),
              75);
    EXPECT_EQ(manchasRows()->recordCount(), 2);
}

TEST_F(ManchasTest, APictureThatDisagreesWithItsRowIsWrittenAgainFromTheRow) {
    const QByteArray picture("BM the coupon's picture");
    core::GraboBarras(db(), scratch_.folder(), kTypeOnePlan, QStringLiteral("}-Cs~"), picture);
    EXPECT_FALSE(core::AcuerdoMancha(db(), scratch_.folder()));

    const auto damage = [&](const std::function<void()>& how) {
        QFile::remove(manchaPath());
        QDir().rmdir(manchaPath());
        how();
        EXPECT_TRUE(core::AcuerdoMancha(db(), scratch_.folder()));
        EXPECT_TRUE(QFileInfo(manchaPath()).isFile());
        EXPECT_FALSE(QFileInfo(manchaPath()).isSymLink());
        EXPECT_EQ(manchaFile(), picture);
    };
    damage([&] {  // the previous coupon's picture: the row was committed, the rename lost
        QFile old(manchaPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("BM the previous coupon");
    });
    damage([] {});  // no picture at all
    damage([&] { ASSERT_TRUE(QFile::link(scratch_.path("elsewhere.bmp"), manchaPath())); });
    EXPECT_FALSE(QFileInfo::exists(scratch_.path("elsewhere.bmp")));

    // A killed process's staged picture goes; one of a coupon under way (a minute) stays.
    const auto staged = [&](const QString& name, int minutesAgo) {
        QFile left(scratch_.path(name));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo),
                                     QFileDevice::FileModificationTime));
    };
    staged("mancha.bmp.00000000deadbeef.tmp", 5);
    staged("mancha.bmp.00000000cafebabe.tmp", 0);
    EXPECT_FALSE(core::AcuerdoMancha(db(), scratch_.folder()));
    EXPECT_FALSE(QFileInfo::exists(scratch_.path("mancha.bmp.00000000deadbeef.tmp")));
    EXPECT_TRUE(QFileInfo::exists(scratch_.path("mancha.bmp.00000000cafebabe.tmp")));
}

// The state folder is shared by the clerks' group: a link one of them plants under the
// picture's name must never lead the program to write or create another user's file.
TEST_F(ManchasTest, APlantedLinkIsReplacedAndNeverFollowed) {
    const QString notes = scratch_.path("notes.txt");
    QFile victim(notes);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("another clerk's notes");
    victim.close();
    const QString nowhere = scratch_.path("created-by-a-link.bmp");
    for (const QString& target : {notes, nowhere}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(manchaPath());
        ASSERT_TRUE(QFile::link(target, manchaPath()));
        core::GraboBarras(db(), scratch_.folder(), kTypeOnePlan, QStringLiteral("}-Cs~"),
                          QByteArray("BM new picture"));
        EXPECT_FALSE(QFileInfo(manchaPath()).isSymLink());
        EXPECT_EQ(manchaFile(), QByteArray("BM new picture"));
    }
    QFile after(notes);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("another clerk's notes"));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

}  // namespace
}  // namespace ley5127::coupon::core
