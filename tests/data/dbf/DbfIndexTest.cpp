// The equality index: the same rows as a scan for every kind of value, used by the planner for
// the key columns, shared between connections, rebuilt when the file changes.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>

#include "DbfTestUtil.h"
#include "data/dbf/DbaseModule.h"
#include "support/DbfFixture.h"

namespace ley5127::data::dbf::testing {
namespace {

using ley5127::testing::DbfTable;
using ley5127::testing::writeDbfTables;

const QString kDetFields = QStringLiteral(
    "NPRESEN N(6,0); NLINEA N(4,0); CCODIMPUES C(3); DFECVENDEC D; NIMPUESDEC N(14,2); "
    "NALICUODEC N(6,2); LPAGO L");

DbfTable detTable(int presentations, int offset = 0) {
    DbfTable det = dbfTable(QStringLiteral("t591Det"), {});
    det.fields = kDetFields;
    int n = 0;
    for (int p = 1; p <= presentations; ++p) {
        for (int line = 1; line <= 1 + p % 7; ++line, ++n) {
            QVariantMap row{{"NPRESEN", p + offset},
                            {"NLINEA", line},
                            {"CCODIMPUES", QStringList{"ACT", "REC", "IB", "Ñ1", "105"}[n % 5]},
                            {"NIMPUESDEC", (n % 13) * 2.5},
                            {"NALICUODEC", n % 4 == 0 ? QVariant() : QVariant(3.5)},
                            {"LPAGO", n % 3 == 0 ? QVariant() : QVariant(n % 3 == 1)}};
            if (n % 11 != 0) {
                row.insert("DFECVENDEC",
                           QStringLiteral("2001-%1-15").arg(1 + n % 12, 2, 10, QLatin1Char('0')));
            }
            det.rows.append(row);
        }
    }
    for (int k = 5; k < det.rows.size(); k += 17) {
        det.deleted.append(k);
    }
    return det;
}

class DbfIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeDbfTables(dir.path(), {detTable(120)});
        ASSERT_EQ(db.attach("det_i", dir.path(), "t591Det", true), "");
        ASSERT_EQ(db.attach("det_s", dir.path(), "t591Det", false), "");
    }

    // The rows of a constraint through the index and through a scan; expects them equal.
    std::vector<Row> both(const std::string& where, const std::vector<QVariant>& params = {}) {
        const std::string select = "SELECT rowid, * FROM ";
        auto indexed = db.query(select + "det_i WHERE " + where, params);
        auto scanned = db.query(select + "det_s WHERE " + where, params);
        EXPECT_EQ(sorted(indexed), sorted(scanned)) << where;
        return indexed;
    }

    QTemporaryDir dir;
    Db db;
};

TEST_F(DbfIndexTest, PlannerUsesTheIndexOnlyWhenEnabled) {
    EXPECT_NE(db.plan("SELECT * FROM det_i WHERE NPRESEN = 5").find("VIRTUAL TABLE INDEX 1:"),
              std::string::npos);
    EXPECT_NE(db.plan("SELECT * FROM det_i WHERE CCODIMPUES = 'IB'").find("VIRTUAL TABLE INDEX 3:"),
              std::string::npos);
    EXPECT_NE(db.plan("SELECT * FROM det_s WHERE NPRESEN = 5").find("VIRTUAL TABLE INDEX 0:"),
              std::string::npos);
    EXPECT_NE(db.plan("SELECT * FROM det_i WHERE CCODIMPUES = 'ib' COLLATE BINARY")
                  .find("VIRTUAL TABLE INDEX 3:"),
              std::string::npos);
    // A collation other than the case-blind or binary one is left to SQLite.
    EXPECT_NE(db.plan("SELECT * FROM det_i WHERE CCODIMPUES = 'ib' COLLATE RTRIM")
                  .find("VIRTUAL TABLE INDEX 0:"),
              std::string::npos);
}

TEST_F(DbfIndexTest, SameRowsAsAScanForEveryKindOfValue) {
    EXPECT_EQ(both("NPRESEN = 5").size(), 6u);
    EXPECT_EQ(both("NPRESEN = 5.0").size(), 6u);
    EXPECT_EQ(both("NPRESEN = '5'").size(), 6u);
    EXPECT_EQ(both("NPRESEN = ?", {QVariant(5)}).size(), 6u);
    EXPECT_EQ(both("NPRESEN = ?", {QVariant(QStringLiteral("5"))}).size(), 6u);
    EXPECT_EQ(both("NPRESEN = ?", {QVariant(5.0)}).size(), 6u);
    EXPECT_EQ(both("NPRESEN = 5.5").size(), 0u);
    EXPECT_EQ(both("NPRESEN = 'abc'").size(), 0u);
    EXPECT_EQ(both("NPRESEN = NULL").size(), 0u);
    EXPECT_EQ(both("NPRESEN = ?", {QVariant(QByteArray("5"))}).size(), 0u);
    EXPECT_EQ(both("NPRESEN = 99999").size(), 0u);
    both("NPRESEN IN (3, 4, '7', 8.0)");
    both("NLINEA = 1");
    both("CCODIMPUES = 'ACT'");
    both("CCODIMPUES = 'Ñ1'");
    both("CCODIMPUES = 105");
    both("CCODIMPUES = '105'");
    both("CCODIMPUES = 'ACT '");
    both("CCODIMPUES = ''");
    both("CCODIMPUES = 'Ω'");
    both("DFECVENDEC = '2001-03-15'");
    both("DFECVENDEC = '20010315'");
    both("DFECVENDEC = 20010315");
    both("NIMPUESDEC = 5");
    both("NIMPUESDEC = 7.5");
    both("NIMPUESDEC = '7.50'");
    both("NALICUODEC = 3.5");
    both("LPAGO = 1");
    both("LPAGO = 0");
    both("LPAGO = 'x'");
    EXPECT_FALSE(both("NPRESEN = 5 AND NLINEA = 2").empty());
}

TEST_F(DbfIndexTest, JoinsOnKeyColumnsUseTheIndexAndAgreeWithScans) {
    DbfTable pres = dbfTable(QStringLiteral("t591Pres"), {});
    pres.fields = QStringLiteral("NPRESEN N(6,0); CAPYNOM C(20)");
    for (int p = 1; p <= 120; p += 3) {
        pres.rows.append({{"NPRESEN", p}, {"CAPYNOM", QStringLiteral("P%1").arg(p)}});
    }
    writeDbfTables(dir.path(), {pres});
    ASSERT_EQ(db.attach("pres", dir.path(), "t591Pres"), "");
    const std::string join =
        "SELECT p.NPRESEN, p.CAPYNOM, d.NLINEA, d.NIMPUESDEC FROM pres p JOIN %s d "
        "ON d.NPRESEN = p.NPRESEN WHERE p.CAPYNOM LIKE 'P1%%'";
    char indexed[400];
    char scanned[400];
    std::snprintf(indexed, sizeof indexed, join.c_str(), "det_i");
    std::snprintf(scanned, sizeof scanned, join.c_str(), "det_s");
    EXPECT_NE(db.plan(indexed).find("VIRTUAL TABLE INDEX 1:"), std::string::npos)
        << db.plan(indexed);
    const auto rows = db.query(indexed);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(sorted(rows), sorted(db.query(scanned)));
}

TEST_F(DbfIndexTest, SelfJoinWithTwoCursorsOnOneFile) {
    const auto indexed = db.query(
        "SELECT a.rowid, b.rowid FROM det_i a JOIN det_i b ON b.NPRESEN = a.NPRESEN "
        "WHERE a.NLINEA = 1");
    const auto scanned = db.query(
        "SELECT a.rowid, b.rowid FROM det_s a JOIN det_s b ON b.NPRESEN = a.NPRESEN "
        "WHERE a.NLINEA = 1");
    EXPECT_GT(indexed.size(), 120u);
    EXPECT_EQ(sorted(indexed), sorted(scanned));
}

// Connections handed one cache share its indexes, one on another thread among them (a
// connection per thread); a connection with a cache of its own builds its own.
TEST_F(DbfIndexTest, BuiltOnceAndSharedBetweenConnections) {
    waitForSettledStamps();
    IndexCache& cache = *db.indexes();
    cache.clear();
    const auto before = cache.stats().builds;
    db.query("SELECT * FROM det_i WHERE NPRESEN = 1");
    db.query("SELECT * FROM det_i WHERE NPRESEN = 2");
    std::thread([&] {
        Db other(db.indexes());
        ASSERT_EQ(other.attach("d", dir.path(), "T591DET"), "");
        other.query("SELECT * FROM d WHERE NPRESEN = 3");
    }).join();
    EXPECT_EQ(cache.stats().builds, before + 1);
    EXPECT_EQ(cache.stats().entries, 1u);
    EXPECT_GT(cache.stats().memoryBytes, 0u);
    db.query("SELECT * FROM det_i WHERE NLINEA = 3");
    EXPECT_EQ(cache.stats().builds, before + 2);

    Db separate;
    ASSERT_EQ(separate.attach("d", dir.path(), "t591Det"), "");
    separate.query("SELECT * FROM d WHERE NPRESEN = 3");
    EXPECT_EQ(separate.indexes()->stats().builds, 1u);
    EXPECT_EQ(cache.stats().builds, before + 2);
}

TEST_F(DbfIndexTest, RebuiltAfterTheFileChanges) {
    waitForSettledStamps();
    EXPECT_EQ(both("NPRESEN = 5").size(), 6u);
    IndexCache& cache = *db.indexes();
    const auto before = cache.stats().builds;
    both("NPRESEN = 6");
    EXPECT_EQ(cache.stats().builds, before);

    // Rewritten by the other program: presentation numbers moved by 1000, more lines.
    const QString path = dir.filePath("t591Det.dbf");
    const QDateTime oldTime = QFileInfo(path).lastModified();
    writeDbfTables(dir.path(), {detTable(130, 1000)});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(oldTime.addSecs(5), QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(both("NPRESEN = 5").size(), 0u);
    EXPECT_EQ(both("NPRESEN = 1005").size(), 6u);
    EXPECT_FALSE(both("NPRESEN = 1130").empty());
    EXPECT_GE(cache.stats().builds, before + 1);

    // Same size, new time (a record rewritten in place): seen too.
    QByteArray bytes = readFile(path);
    const int recordStart = get16(bytes, 8);
    bytes.replace(recordStart + 1, 6, "  4242");
    writeFile(path, bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(oldTime.addSecs(10), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(both("NPRESEN = 4242").size(), 1u);

    // Same size and the old time put back, as a copy that keeps the time: the change time and
    // the index kept from before the copy tell it apart.
    waitForSettledStamps();
    EXPECT_EQ(both("NPRESEN = 4242").size(), 1u);
    const QDateTime keptTime = QFileInfo(path).lastModified();
    bytes.replace(recordStart + 1, 6, "  4343");
    writeFile(path, bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(keptTime, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_EQ(QFileInfo(path).lastModified(), keptTime);
    waitForSettledStamps();
    EXPECT_EQ(both("NPRESEN = 4242").size(), 0u);
    EXPECT_EQ(both("NPRESEN = 4343").size(), 1u);

    // A different field list is an error until the table is linked again.
    DbfTable other = dbfTable(QStringLiteral("t591Det"), {{{"NPRESEN", 1}}});
    other.fields = QStringLiteral("NPRESEN N(6,0); CNOMBRE C(5)");
    writeDbfTables(dir.path(), {other});
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(oldTime.addSecs(15), QFileDevice::FileModificationTime));
    file.close();
    const std::string error = db.queryError("SELECT * FROM det_i WHERE NPRESEN = 1");
    EXPECT_NE(error.find("t591Det.dbf: its field list changed"), std::string::npos) << error;
}

TEST_F(DbfIndexTest, ABadKeyValueFailsTheSameWayWithAndWithoutIndex) {
    const QString path = dir.filePath("t591Det.dbf");
    QByteArray bytes = readFile(path);
    const int recordStart = get16(bytes, 8);
    const int recordLength = get16(bytes, 10);
    bytes.replace(recordStart + 3 * recordLength + 1, 6, "  12a4");
    writeFile(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(30),
                                 QFileDevice::FileModificationTime));
    file.close();
    const std::string indexed = db.queryError("SELECT * FROM det_i WHERE NPRESEN = 1");
    const std::string scanned = db.queryError("SELECT * FROM det_s WHERE NPRESEN = 1");
    EXPECT_NE(indexed.find("t591Det.dbf: record 4, field NPRESEN: not a number '  12a4'"),
              std::string::npos)
        << indexed;
    EXPECT_EQ(indexed, scanned);
    // Other columns still work.
    EXPECT_FALSE(db.query("SELECT NLINEA FROM det_i WHERE NLINEA = 1").empty());
}

}  // namespace
}  // namespace ley5127::data::dbf::testing
