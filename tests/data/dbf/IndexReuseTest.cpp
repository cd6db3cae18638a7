// An index kept across changes and runs: extended when records were only appended, built again
// after any other change, taken from the user's cache folder only while it still describes the
// file. In every case lookups through the index give the rows of a full scan.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "DbfTestUtil.h"
#include "data/dbf/IndexCache.h"
#include "data/dbf/IndexStore.h"
#include "support/DbfFixture.h"

namespace ley5127::data::dbf::testing {
namespace {

using ley5127::testing::DbfTable;
using ley5127::testing::writeDbfTables;

constexpr int kRecordsAt = 4;  // the header's record count
constexpr int kKeyWidth = 6;   // NPRESEN, the first field

DbfTable lines(int presentations) {
    DbfTable det = dbfTable(QStringLiteral("t591Det"), {});
    det.fields =
        QStringLiteral("NPRESEN N(6,0); NLINEA N(4,0); NIMPUESDEC N(14,2); CDETALLE C(60)");
    for (int p = 1; p <= presentations; ++p) {
        for (int line = 1; line <= 1 + p % 4; ++line) {
            det.rows.append({{"NPRESEN", p},
                             {"NLINEA", line},
                             {"NIMPUESDEC", p * 1.5 + line},
                             {"CDETALLE", QStringLiteral("linea %1").arg(line)}});
        }
    }
    det.deleted = {3, 10};
    return det;
}

std::uint32_t get32(const QByteArray& b, int at) {
    return static_cast<std::uint32_t>(get16(b, at)) | static_cast<std::uint32_t>(get16(b, at + 2))
                                                          << 16;
}

QByteArray keyText(int key) {
    return QByteArray::number(key).rightJustified(kKeyWidth, ' ');
}

class IndexReuseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newRun();
        writeDbfTables(dir.path(), {lines(60)});
        path = dir.filePath(QStringLiteral("t591Det.dbf"));
        waitForSettledStamps();
        db = std::make_unique<Db>(cache);
        attach(*db);
        // Look-ups by both columns, so both indexes exist before the change.
        db->query("SELECT * FROM det_i a JOIN det_i b ON b.NLINEA = a.NPRESEN WHERE a.NPRESEN = 3");
    }

    // The cache of a new run of the program: nothing in memory, the store as the last run left it.
    void newRun() { cache = std::make_shared<IndexCache>(store.path()); }

    void attach(Db& on) {
        ASSERT_EQ(on.attach("det_i", dir.path(), "t591Det", true), "");
        ASSERT_EQ(on.attach("det_s", dir.path(), "t591Det", false), "");
    }

    // The file's bytes, changed in place (same file, as the other program writes it).
    void rewrite(const std::function<void(QByteArray&)>& change) {
        QByteArray bytes = readFile(path);
        change(bytes);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.resize(bytes.size()));
        file.close();
        waitForSettledStamps();
    }

    // Appends copies of the last record with the keys given and raises the count.
    static void append(QByteArray& bytes, const std::vector<int>& keys) {
        const int headerLength = get16(bytes, 8);
        const int recordLength = get16(bytes, 10);
        const int count = static_cast<int>(get32(bytes, kRecordsAt));
        const int end = headerLength + count * recordLength;
        const QByteArray last = bytes.mid(end - recordLength, recordLength);
        QByteArray added;
        for (const int key : keys) {
            added += last;
            added.replace(added.size() - recordLength + 1, kKeyWidth, keyText(key));
        }
        bytes = bytes.left(end) + added + '\x1A';
        put32(bytes, kRecordsAt, static_cast<std::uint32_t>(count + static_cast<int>(keys.size())));
    }

    // Every lookup below through the index and through a scan; expects the same rows.
    void expectIndexEqualsScan(Db& on) {
        for (const char* where : {"NPRESEN = 3", "NPRESEN = 60", "NPRESEN = 61", "NPRESEN = 900",
                                  "NPRESEN = 7", "NLINEA = 2", "NLINEA = 900"}) {
            auto indexed = on.query("SELECT rowid, * FROM det_i WHERE " + std::string(where));
            auto scanned = on.query("SELECT rowid, * FROM det_s WHERE " + std::string(where));
            EXPECT_EQ(sorted(indexed), sorted(scanned)) << where;
        }
        EXPECT_NE(on.plan("SELECT * FROM det_i WHERE NPRESEN = 1").find("INDEX 1:"),
                  std::string::npos);
    }

    QTemporaryDir dir;
    QTemporaryDir store;
    QString path;
    std::shared_ptr<IndexCache> cache;
    std::unique_ptr<Db> db;
};

TEST_F(IndexReuseTest, HowEachChangeIsIndexed) {
    struct Case {
        const char* change;
        std::function<void(QByteArray&)> apply;
        bool extended;
    };
    const std::vector<Case> cases = {
        {"records appended",
         [](QByteArray& b) {
             append(b, {61, 900, 3});
         },
         true},
        {"appended, then an old record's amount rewritten in place",
         [](QByteArray& b) {
             append(b, {61, 900});
             const int second = get16(b, 8) + get16(b, 10);
             b.replace(second + 1 + 6 + 4, 14, QByteArray("        999.25"));
         },
         true},
        {"appended and a record deleted before, then recalled",
         [](QByteArray& b) {
             append(b, {61});
             b[get16(b, 8) + 3 * get16(b, 10)] = ' ';
         },
         true},
        {"copied over with the same size: other keys",
         [](QByteArray& b) {
             const int first = get16(b, 8);
             b.replace(first + 1, kKeyWidth, keyText(900));
         },
         false},
        {"appended, but the last record counted before was rewritten",
         [](QByteArray& b) {
             const int count = static_cast<int>(get32(b, kRecordsAt));
             const int last = get16(b, 8) + (count - 1) * get16(b, 10);
             b.replace(last + 1, kKeyWidth, keyText(7));
             append(b, {61});
         },
         false},
        {"appended and the field list changed (a name)",
         [](QByteArray& b) {
             append(b, {61});
             b[32 + 32 * 2] = 'X';  // NIMPUESDEC -> XIMPUESDEC
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        rewrite(c.apply);
        const IndexCacheStats before = cache->stats();
        Db fresh(cache);  // a field list changed needs the table linked again
        attach(fresh);
        // One statement wanting both indexes: one pass over the file for both.
        fresh.query(
            "SELECT * FROM det_i a JOIN det_i b ON b.NLINEA = a.NPRESEN WHERE a.NPRESEN = 3");
        const IndexCacheStats after = cache->stats();
        EXPECT_EQ(after.passes, before.passes + 1);
        EXPECT_EQ(after.extensions - before.extensions, c.extended ? 2u : 0u);
        EXPECT_EQ(after.builds - before.builds, c.extended ? 0u : 2u);
        expectIndexEqualsScan(fresh);
    }
}

TEST_F(IndexReuseTest, KeptBetweenRunsWhileTheFileIsUnchanged) {
    const auto storedFiles = [&] {
        return QDir(store.path()).entryInfoList({QStringLiteral("*.idx")}, QDir::Files);
    };
    ASSERT_EQ(storedFiles().size(), 2);  // NPRESEN and NLINEA
    struct Damage {
        const char* what;
        std::function<void(const QString& file, const QByteArray& other)> apply;
        bool loaded;
    };
    const std::vector<Damage> damages = {
        {"untouched", [](const QString&, const QByteArray&) {}, true},
        {"truncated",
         [](const QString& file, const QByteArray&) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         false},
        {"one byte of the rows altered",
         [](const QString& file, const QByteArray&) {
             QByteArray b = readFile(file);
             b[b.size() - 3] = static_cast<char>(b[b.size() - 3] ^ 0x01);
             writeFile(file, b);
         },
         false},
        {"the other column's index in its place",
         [](const QString& file, const QByteArray& other) { writeFile(file, other); }, false},
        {"an empty file", [](const QString& file, const QByteArray&) { writeFile(file, {}); },
         false},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        SetUp();
        const QFileInfoList files = storedFiles();
        ASSERT_EQ(files.size(), 2);
        // Both stored indexes damaged the same way: whichever is NPRESEN's.
        const QByteArray first = readFile(files[0].absoluteFilePath());
        const QByteArray second = readFile(files[1].absoluteFilePath());
        d.apply(files[0].absoluteFilePath(), second);
        d.apply(files[1].absoluteFilePath(), first);
        newRun();
        const IndexCacheStats before = cache->stats();
        Db next(cache);
        attach(next);
        next.query("SELECT * FROM det_i WHERE NPRESEN = 3");
        const IndexCacheStats after = cache->stats();
        EXPECT_EQ(after.loads - before.loads, d.loaded ? 1u : 0u);
        EXPECT_EQ(after.passes - before.passes, d.loaded ? 0u : 1u);
        expectIndexEqualsScan(next);
    }
}

// The search list reads two narrow fields of every record: from a local copy of them while the
// file is exactly as it was copied, from the file after any change.
TEST_F(IndexReuseTest, ScansOfFewFieldsReadACopyOfThatStateOnly) {
    const std::string narrow = "SELECT rowid, NPRESEN, NLINEA FROM %s ORDER BY NLINEA, NPRESEN";
    const auto expectCopyEqualsFile = [&](Db& on) {
        const auto query = [&](const char* table) {
            std::string sql = narrow;
            sql.replace(sql.find("%s"), 2, table);
            return on.query(sql);
        };
        EXPECT_EQ(query("det_i"), query("det_s"));
    };
    struct Step {
        const char* what;
        std::function<void(QByteArray&)> change;  // null: a new run, the file unchanged
        bool copiedAgain;
    };
    const std::vector<Step> steps = {
        {"first scan", [](QByteArray&) {}, true},
        {"a new run, the file unchanged", nullptr, false},
        {"a line number rewritten in place",
         [](QByteArray& b) { b.replace(get16(b, 8) + 1 + kKeyWidth, 4, "  77"); }, true},
        {"a new run after that", nullptr, false},
        {"records appended",
         [](QByteArray& b) {
             append(b, {61, 62});
         },
         true},
        {"a record deleted in place", [](QByteArray& b) { b[get16(b, 8)] = '*'; }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.change) {
            rewrite(step.change);
        }
        newRun();
        const IndexCacheStats before = cache->stats();
        Db run(cache);
        attach(run);
        expectCopyEqualsFile(run);
        const IndexCacheStats after = cache->stats();
        EXPECT_EQ(after.passes - before.passes, step.copiedAgain ? 1u : 0u);
        EXPECT_EQ(after.loads - before.loads, step.copiedAgain ? 0u : 1u);
        EXPECT_EQ(after.copies, 1u);
    }
}

TEST(IndexStoreTest, StaysUnderItsBoundDroppingTheLeastRecentlyUsed) {
    QTemporaryDir folder;
    const auto index = EqualityIndex::fromParts({{11, 12}, {0, 1, 2}, {0, 1}}, 2);
    ASSERT_TRUE(index);
    StoredIndex stored{IndexedState{}, index};
    stored.state.records = 2;
    IndexStore measure(folder.path());
    measure.save("/a.dbf", 0, stored);
    const qint64 one = QFileInfo(measure.fileFor("/a.dbf", 0)).size();
    ASSERT_GT(one, 0);

    const IndexStore bounded(folder.path(), 2 * one);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto age = [&](const std::string& path, int minutes) {
        QFile f(bounded.fileFor(path, 0));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addSecs(-60 * minutes), QFileDevice::FileModificationTime));
    };
    age("/a.dbf", 30);
    bounded.save("/b.dbf", 0, stored);
    age("/b.dbf", 20);
    StoredIndex loaded;
    ASSERT_TRUE(bounded.load("/a.dbf", 0, loaded));  // used now: b is the least recent
    EXPECT_EQ(loaded.index->parts().rows, index->parts().rows);
    bounded.save("/c.dbf", 0, stored);
    EXPECT_TRUE(bounded.load("/a.dbf", 0, loaded));
    EXPECT_FALSE(bounded.load("/b.dbf", 0, loaded));
    EXPECT_TRUE(bounded.load("/c.dbf", 0, loaded));
    EXPECT_FALSE(bounded.load("/c.dbf", 1, loaded));  // another column

    // A process that starts on a folder above its bound trims it before writing anything.
    age("/a.dbf", 10);
    age("/c.dbf", 5);
    const IndexCache started(folder.path(), one);
    EXPECT_FALSE(QFileInfo::exists(bounded.fileFor("/a.dbf", 0)));
    EXPECT_TRUE(QFileInfo::exists(bounded.fileFor("/c.dbf", 0)));
}

}  // namespace
}  // namespace ley5127::data::dbf::testing
