// A linked file that another program is writing: a state is served only once the file's stamp
// has stood still for the settle time, so a record half written by a writer that stops between
// two of its fields (each half a valid value) is never served, and a file that never stands
// still is error 3045 naming it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "support/DbfFixture.h"
#include "support/TestDatabase.h"

using namespace std::chrono_literals;
using ley5127::data::Database;
using ley5127::data::DbError;
using ley5127::data::RecordsetKind;
using ley5127::testing::DbfTable;
using ley5127::testing::TestDatabase;

namespace {

// Longer than the writer's pause below, which is longer than the 100 ms after which a stamp was
// once taken as settled. The files here have fine times; the coarse settle time only bounds how
// long a statement waits past its patience, kept short so that the refusal comes soon.
constexpr ley5127::data::dbf::SettleTimes kSettle{300ms, 300ms};
constexpr auto kPauseInsideTheRecord = 150ms;

QByteArray imageOf(const QVariantMap& presentation) {
    QTemporaryDir folder;
    ley5127::testing::writeDbfTables(folder.path(), {{"t591Pres", {presentation}}});
    QFile file(QDir(folder.path()).filePath("t591Pres.dbf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAt(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FilesThatChange : public ::testing::Test {
  protected:
    TestDatabase scratch;
    const QString folder = scratch.linkMoratorium({});
    const QString path = QDir(folder).filePath("t591Pres.dbf");
    std::unique_ptr<Database> db =
        Database::open(scratch.mdbPath(), Database::kBusyWait, nullptr, kSettle);

    std::string presentation() {
        const auto rows =
            db->openRecordset("SELECT nPresen, cApyNom FROM t591Pres", RecordsetKind::Snapshot);
        return (rows->field("nPresen").toString() + " " + rows->field("cApyNom").toString())
            .toStdString();
    }
};

TEST_F(FilesThatChange, HalfWrittenRecordIsNotServedWhileTheWriterPauses) {
    const QByteArray before = imageOf({{"NPRESEN", 11}, {"CAPYNOM", "PEREZ"}});
    const QByteArray after = imageOf({{"NPRESEN", 22}, {"CAPYNOM", "GOMEZ"}});
    ASSERT_EQ(before.size(), after.size());
    // The number is the record's first field, the name its second: the first write changes the
    // number only, and "22 PEREZ" reads as a presentation.
    qint64 firstDiffering = 0;
    while (before[firstDiffering] == after[firstDiffering]) {
        ++firstDiffering;
    }
    const qint64 nameStart = after.indexOf("GOMEZ");
    ASSERT_GT(nameStart, firstDiffering);
    writeAt(path, 0, before);
    std::this_thread::sleep_for(kSettle.fine);
    ASSERT_EQ(presentation(), "11 PEREZ");

    writeAt(path, firstDiffering, after.mid(firstDiffering, nameStart - firstDiffering));
    std::thread writer([&] {
        std::this_thread::sleep_for(kPauseInsideTheRecord);
        writeAt(path, nameStart, after.mid(nameStart));
    });
    const std::string read = presentation();
    writer.join();
    EXPECT_EQ(read, "22 GOMEZ");
}

TEST_F(FilesThatChange, FileThatNeverStandsStillIsError3045NamingIt) {
    const QByteArray image = imageOf({{"NPRESEN", 11}, {"CAPYNOM", "PEREZ"}});
    writeAt(path, 0, image);
    // The same bytes written again and again: a writer that keeps the file busy without ever
    // leaving it for the settle time.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop) {
            writeAt(path, 0, image);
            std::this_thread::sleep_for(kSettle.fine / 3);
        }
    });
    try {
        presentation();
        ADD_FAILURE() << "a file that never stood still was served";
    } catch (const DbError& error) {
        EXPECT_EQ(error.number(), ley5127::data::ErrorNumber::FileBeingWritten);
        EXPECT_TRUE(error.description().contains(QDir::toNativeSeparators(path)))
            << error.description().toStdString();
    }
    stop = true;
    writer.join();
}

}  // namespace
