// A desk switched off in the middle of a coupon: the writer process is killed at a random
// moment, again and again, and each following start leaves mancha.bmp holding the picture of
// the Manchas row.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

#include "coupon/core/AcuerdoMancha.h"
#include "coupon/core/ArchivoMancha.h"
#include "data/Database.h"
#include "moratorium/LeoManchas.h"
#include "support/SpawnedProcess.h"
#include "support/TestDatabase.h"

namespace ley5127::coupon::core {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ManchasPowerLossTest, EachStartAfterAKillLeavesThePictureOfTheRow) {
    ley5127::testing::TestDatabase scratch;
    const QString picturePath = scratch.path(kManchaFileName);
    QRandomGenerator random(5127);
    // Until a few kills met the moment between the row's commit and the picture's rename.
    int repaired = 0;
    int starts = 0;
    for (; starts < 300 && repaired < 3; ++starts) {
        SCOPED_TRACE(starts);
        {
            ley5127::testing::SpawnedProcess writer(
                QStringLiteral(LEY5127_MANCHAS_WRITER), {scratch.mdbPath(), scratch.folder()},
                ley5127::testing::SpawnOptions::readingOutput());
            ASSERT_EQ(writer.readLine(std::chrono::seconds(20)), "ready");
            QThread::msleep(random.bounded(5, 80));
            writer.kill();
        }
        // The next start of the program.
        auto db = data::Database::open(scratch.mdbPath());
        repaired += AcuerdoMancha(*db, scratch.folder()) ? 1 : 0;
        const QList<moratorium::ManchasRow> rows = moratorium::LeoManchas(*db);
        if (rows.isEmpty()) {
            continue;  // killed before its first coupon
        }
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(fileBytes(picturePath), rows.front().mancha.toByteArray())
            << "row of coupon " << rows.front().nPresen.toInt();
    }
    std::printf("pictures written again from their row: %d of %d starts\n", repaired, starts);
    EXPECT_GT(repaired, 0) << "no kill came between a row's commit and its picture's rename";
}

}  // namespace
}  // namespace ley5127::coupon::core
