// Linked dBASE table definitions: attach, survive reopening, removal with a vanished folder,
// a database file that the standard sqlite3 tool still reads, and files left free between reads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "data/dbf/IndexCache.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "support/DbfFixture.h"
#include "support/HostTool.h"
#include "support/TestDatabase.h"

using ley5127::data::DbError;
using ley5127::data::RecordsetKind;
using ley5127::testing::DbfTable;
using ley5127::testing::TestDatabase;

namespace {

const QList<DbfTable> kOnePresentation = {
    {"t591Pres", {{{"NPRESEN", 42}, {"CAPYNOM", "PEÑA ÁLVAREZ"}}}},
};

int countPresentations(ley5127::data::Database& db) {
    return db.openRecordset("SELECT count(*) AS n FROM t591Pres", RecordsetKind::Snapshot)
        ->field("n")
        .toInt();
}

QList<QVariantMap> presentations(int count, const QString& name) {
    QList<QVariantMap> rows;
    for (int n = 1; n <= count; ++n) {
        rows.append({{"NPRESEN", n}, {"CAPYNOM", name.arg(n)}});
    }
    return rows;
}

// Replaces folder/<table>.dbf as xBase programs do: the old file deleted, then a new one written
// elsewhere renamed into its place. Windows refuses both while anyone holds the old file open.
void replaceTheXbaseWay(const QString& folder, const ley5127::testing::DbfTable& table) {
    QTemporaryDir other;
    ley5127::testing::writeDbfTables(other.path(), {table});
    const QString path = QDir(folder).filePath(table.name + ".dbf");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(QDir(other.path()).filePath(table.name + ".dbf"), path));
}

#ifdef __linux__
// The .dbf files of folder that this process holds open, from its descriptor table.
std::vector<std::string> openDbfFiles(const QString& folder) {
    const std::filesystem::path canonical = QFileInfo(folder).canonicalFilePath().toStdString();
    std::vector<std::string> open;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;  // the iterator's own descriptor may be gone by now
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.parent_path() == canonical &&
            QString::fromStdString(target.filename().string())
                .contains(".dbf", Qt::CaseInsensitive)) {
            open.push_back(target.filename().string());
        }
    }
    return open;
}
#endif

}  // namespace

TEST(LinkedTables, SurviveReopeningAndStayReadableBySqlite3) {
    TestDatabase scratch;
    scratch.linkMoratorium(kOnePresentation);
    scratch.reopen();
    EXPECT_EQ(countPresentations(scratch.db()), 1);
    for (const QString& table : ley5127::moratorium::kLinkedTables) {
        EXPECT_TRUE(ley5127::moratorium::ExisteTabla(scratch.db(), table)) << table.toStdString();
    }

    const ley5127::testing::HostToolRun sqlite = ley5127::testing::runHostTool(
        QStringLiteral("sqlite3"),
        {scratch.mdbPath(), QStringLiteral("SELECT Name FROM TablasVinculadas ORDER BY "
                                           "rowid; PRAGMA integrity_check;")},
        {}, 30000);
    ASSERT_TRUE(sqlite.finished);
    EXPECT_EQ(sqlite.exitCode, 0) << sqlite.errors.toStdString();
    EXPECT_EQ(QString::fromUtf8(sqlite.output),
              "t591Pres\nt591Cuo\nt591Ruvi\nt591Loca\nt591Det\nt591Trib\nok\n");
}

TEST(LinkedTables, RemovableAfterTheirFolderVanished) {
    TestDatabase scratch;
    const QString dataFolder = scratch.linkMoratorium(kOnePresentation);
    scratch.close();  // nothing kept open on the folder: Windows removes no open file
    ASSERT_TRUE(QDir(scratch.path("sistema")).removeRecursively());

    try {
        countPresentations(scratch.db());
        FAIL() << "a query on a vanished file must fail";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3044);
        EXPECT_TRUE(error.description().contains("Datos")) << error.description().toStdString();
    }
    for (const QString& table : ley5127::moratorium::kLinkedTables) {
        ley5127::moratorium::BorroTabla(scratch.db(), table);
    }
    try {
        countPresentations(scratch.db());
        FAIL() << "a removed definition must be missing";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), 3078);
    }
    EXPECT_FALSE(ley5127::moratorium::ExisteTabla(scratch.db(), "t591Pres"));
    Q_UNUSED(dataFolder);
}

TEST(LinkedTables, AppendFailuresLeaveTheDefinitionsAsTheyWere) {
    TestDatabase scratch;
    const QString dataFolder = scratch.linkMoratorium(kOnePresentation);
    auto& defs = scratch.db().tableDefs();
    const QStringList before = defs.names();
    struct Case {
        ley5127::data::TableDef def;
        int number;
    };
    const Case cases[] = {
        {{"t591Pres", "dBASE IV;=DATABASE=" + dataFolder, "t591Pres"}, 3012},
        {{"Otra", "dBASE IV;=DATABASE=" + dataFolder, "noexiste"}, 3011},
        {{"Otra", "dBASE IV;=DATABASE=" + scratch.path("nada/"), "t591Pres"}, 3044},
        {{"Otra", "Paradox 5.x;DATABASE=" + dataFolder, "t591Pres"}, 3170},
    };
    for (const Case& c : cases) {
        try {
            defs.append(c.def);
            ADD_FAILURE() << "append of " << c.def.name.toStdString() << " succeeded";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), c.number) << error.description().toStdString();
        }
    }
    defs.refresh();
    EXPECT_EQ(defs.names(), before);
}

TEST(LinkedTables, SourceFileMatchedWithoutRegardToCase) {
    TestDatabase scratch;
    const QString folder = scratch.path("upper/");
    DbfTable table{"t591Loca", {{{"NCODLOC", 5}, {"CNOMLOC", "SAN MIGUEL"}}}};
    table.file = "T591LOCA.DBF";
    ley5127::testing::writeDbfTables(folder, {table});
    ley5127::moratorium::VinculoTabla(scratch.db(), "t591Loca", folder);
    auto rows = scratch.db().openRecordset("SELECT cnomloc FROM T591LOCA WHERE ncodloc = ?",
                                           RecordsetKind::Snapshot, {5});
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field("CNOMLOC").toString(), "SAN MIGUEL");
}

// A read in pieces hands its first rows before it reads the rest of the file (a scan of a few
// columns otherwise copies them from the whole file first), and a file changed between two
// pieces is error 3045, so the read starts again rather than mixing two states.
TEST(LinkedTables, ReadInPiecesReadsTheFileAsItGoes) {
    using ley5127::data::RowView;
    QList<QVariantMap> rows;
    QList<int> all;
    for (int n = 1; n <= 500; ++n) {
        rows.append({{"NPRESEN", n}, {"CAPYNOM", QStringLiteral("NOMBRE %1").arg(n)}});
        all << n;
    }
    TestDatabase scratch;
    const QString folder = scratch.linkMoratorium({{"t591Pres", rows}});
    ley5127::data::Database& db = scratch.db();
    const QString sql = "SELECT nPresen, cApyNom FROM t591Pres";
    QList<int> numbers;
    const auto restart = [&numbers] { numbers.clear(); };
    const auto row = [&numbers](const RowView& view) { numbers << view.value(0).toInt(); };
    const auto copiesMade = [&db] {
        const auto stats = db.indexCache().stats();
        return stats.passes + stats.loads;
    };

    db.indexCache().clear();
    const auto before = copiesMade();
    const auto pieces = db.readRowsInPieces(sql, {}, 10, restart, row);
    EXPECT_EQ(numbers.size(), 10);
    while (pieces->readMore(100, row)) {
    }
    EXPECT_TRUE(pieces->finished());
    EXPECT_EQ(numbers, all);
    EXPECT_EQ(copiesMade(), before);
    db.readRows(sql, {}, restart, row);  // the same read at once copies the two columns
    EXPECT_EQ(numbers, all);
    EXPECT_EQ(copiesMade(), before + 1);

    const auto changed = db.readRowsInPieces(sql, {}, 10, restart, row);
    // A presentation appended in place, as the moratorium program adds one.
    QTemporaryDir other;
    rows.append({{"NPRESEN", 501}, {"CAPYNOM", QStringLiteral("NOMBRE 501")}});
    ley5127::testing::writeDbfTables(other.path(), {{"t591Pres", rows}});
    QFile appended(QDir(other.path()).filePath("t591Pres.dbf"));
    QFile file(QDir(folder).filePath("t591Pres.dbf"));
    ASSERT_TRUE(appended.open(QIODevice::ReadOnly) && file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(appended.readAll()), appended.size());
    file.close();
    try {
        changed->readMore(100, row);
        ADD_FAILURE() << "the piece after the change was read";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), ley5127::data::ErrorNumber::FileBeingWritten);
    }
}

// After a statement no linked file is held open, so another program may replace one; the next
// statement reads the new file.
TEST(LinkedTables, AFileReplacedAfterAStatementIsReadAnew) {
    const QString sql =
        "SELECT count(*) AS n FROM t591Pres p JOIN t591Det d ON d.NPRESEN = p.NPRESEN "
        "WHERE p.NPRESEN = 7";
    const auto lines = [](int count) {
        QList<QVariantMap> rows;
        for (int n = 1; n <= count; ++n) {
            rows.append({{"NPRESEN", 7}, {"NLINEA", n}});
        }
        return ley5127::testing::DbfTable("t591Det", rows);
    };
    TestDatabase scratch;
    const QString folder = scratch.linkMoratorium({{"t591Pres", {{{"NPRESEN", 7}}}}, lines(1)});
    ley5127::data::Database& db = scratch.db();
    EXPECT_EQ(db.openRecordset(sql, RecordsetKind::Snapshot)->field("n").toInt(), 1);

    replaceTheXbaseWay(folder, lines(3));
    EXPECT_EQ(db.openRecordset(sql, RecordsetKind::Snapshot)->field("n").toInt(), 3);
}

// The descriptor table shows what the process holds: nothing of the linked folder once a
// statement has run, nor between the pieces of a read in pieces.
TEST(LinkedTables, NoDescriptorStaysOnALinkedFile) {
#ifdef __linux__
    using ley5127::data::RowView;
    TestDatabase scratch;
    const QString folder =
        scratch.linkMoratorium({{"t591Pres", presentations(50, QStringLiteral("NOMBRE %1"))}});
    ley5127::data::Database& db = scratch.db();
    const std::vector<std::string> kNone;
    EXPECT_EQ(countPresentations(db), 50);
    EXPECT_EQ(openDbfFiles(folder), kNone);

    int read = 0;
    const auto pieces = db.readRowsInPieces(
        "SELECT nPresen FROM t591Pres", {}, 10, [&read] { read = 0; },
        [&read](const RowView&) { ++read; });
    EXPECT_EQ(openDbfFiles(folder), kNone);
    while (pieces->readMore(10, [&read](const RowView&) { ++read; })) {
        EXPECT_EQ(openDbfFiles(folder), kNone);
    }
    EXPECT_EQ(read, 50);
    EXPECT_EQ(openDbfFiles(folder), kNone);
#else
    GTEST_SKIP() << "the open descriptors are read from /proc/self/fd, which only Linux has";
#endif
}

// A piece opens the file again: when another file was renamed into its place since the first
// piece, it must hand none of that file's rows before the read fails and starts again. (The file
// holds more records than one block of reads, so the later pieces read it.)
TEST(LinkedTables, APieceReadsNothingOfAFileRenamedOverTheFirst) {
    using ley5127::data::RowView;
    TestDatabase scratch;
    const QString folder =
        scratch.linkMoratorium({{"t591Pres", presentations(2000, QStringLiteral("NOMBRE %1"))}});
    ley5127::data::Database& db = scratch.db();
    QStringList names;
    const auto row = [&names](const RowView& view) { names << view.value(0).toString(); };
    const auto pieces = db.readRowsInPieces(
        "SELECT cApyNom FROM t591Pres", {}, 10, [&names] { names.clear(); }, row);
    ASSERT_EQ(names.size(), 10);

    replaceTheXbaseWay(folder, {"t591Pres", presentations(2000, QStringLiteral("OTRO %1"))});
    try {
        while (pieces->readMore(2000, row)) {
        }
        ADD_FAILURE() << "the read went on over another file";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), ley5127::data::ErrorNumber::FileBeingWritten);
    }
    const QStringList others = names.filter("OTRO");
    EXPECT_TRUE(others.isEmpty()) << others.size() << " rows of the other file, the first "
                                  << others.value(0).toStdString();
}
