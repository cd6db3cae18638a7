// The search list kept between openings: read once while t591Pres is unchanged, and right again
// after the moratorium program appends a presentation, rewrites one in place or copies another
// file over it; read a piece at a time, and brought to a dialog by the loader from the reads'
// thread.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/Database.h"
#include "data/DbError.h"
#include "data/LinkedFileState.h"
#include "data/SealedBytes.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/PresentationListFetch.h"
#include "lookup/PresentationListLoad.h"
#include "lookup/PresentationListLoader.h"
#include "reads/BackgroundReads.h"
#include "support/DbfFixture.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"

using ley5127::lookup::KeptPresentationList;
using ley5127::lookup::PresentationList;
using ley5127::lookup::PresentationListStore;
using ley5127::testing::TestDatabase;

namespace {

using Named = QList<std::pair<int, const char*>>;

QList<QVariantMap> presentations(const Named& rows) {
    QList<QVariantMap> maps;
    for (const auto& [number, name] : rows) {
        maps.append({{"NPRESEN", number}, {"CAPYNOM", QString::fromUtf8(name)}});
    }
    return maps;
}

// t591Pres.dbf as python3-dbf writes it with these rows.
QByteArray fileWith(const Named& rows) {
    QTemporaryDir folder;
    ley5127::testing::writeDbfTables(folder.path(), {{"t591Pres", presentations(rows)}});
    QFile file(folder.filePath("t591Pres.dbf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Writes bytes over the file in place (the same file, as the moratorium program writes it): the
// records first, then the header that counts them.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(32));
    ASSERT_EQ(file.write(bytes.mid(32)), bytes.size() - 32);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes.left(32)), 32);
}

// A new file renamed over the old one.
void copyOver(const QString& path, const QByteArray& bytes) {
    QFile file(path + ".new");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + ".new", path));
}

// The moratorium program's change: rows written over the file in place, or as another file.
void change(const QString& path, const Named& rows, bool inPlace) {
    const QByteArray bytes = fileWith(rows);
    if (inPlace) {
        writeInPlace(path, bytes);
    } else {
        copyOver(path, bytes);
    }
}

// Lets the file's times age past the step within which a further change could leave them
// unchanged, so that the list read now is kept.
void letTheFileSettle() {
    QThread::msleep(250);
}

QStringList numbersOf(const PresentationList& list) {
    QStringList numbers;
    for (const int row : list.all()) {
        numbers << list.number(row).toString();
    }
    return numbers;
}

// Each row as the grid shows it, and the rows a search for "ñ" finds (the folded names).
QStringList rowsOf(const PresentationList& list) {
    QStringList rows;
    for (const int row : list.all()) {
        rows << list.number(row).toString() + ' ' + list.name(row).toString();
    }
    for (const int row : list.matching(QStringLiteral("*ñ*"))) {
        rows << "ñ: " + list.number(row).toString();
    }
    return rows;
}

const Named kFirst = {{1, "OCAMPO JUAN"}, {2, "NUÑEZ MARÍA"}, {3, "ÁLVAREZ HNOS."}};

// A linked t591Pres of kFirst, settled, and a folder where runs keep the list.
class KeptOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = QDir(scratch_.linkMoratorium({{"t591Pres", presentations(kFirst)}}))
                    .filePath("t591Pres.dbf");
        letTheFileSettle();
    }

    // A run's first opening: the rows it shows, and whether it read the file or loaded the list.
    struct Run {
        QStringList rows;
        std::uint64_t reads = 0;
        std::uint64_t loads = 0;
    };
    Run nextRun() {
        KeptPresentationList kept(store_);
        const QStringList rows = rowsOf(*kept.current(scratch_.db()));
        return {rows, kept.reads(), kept.loads()};
    }
    QString storedFile() const { return store_.fileFor(QFileInfo(path_).canonicalFilePath()); }

    TestDatabase scratch_;
    QString path_;
    QTemporaryDir cache_;
    const PresentationListStore store_{cache_.path()};
};

}  // namespace

TEST(KeptPresentationList, IsKeptWhileTheFileIsUnchangedAndRightAfterEachChange) {
    TestDatabase scratch;
    const QString path = QDir(scratch.linkMoratorium({{"t591Pres", presentations(kFirst)}}))
                             .filePath("t591Pres.dbf");
    letTheFileSettle();
    KeptPresentationList kept;
    const auto first = kept.current(scratch.db());
    EXPECT_EQ(numbersOf(*first), (QStringList{"3", "2", "1"}));
    const std::uint64_t reads = kept.reads();
    EXPECT_EQ(kept.current(scratch.db()), first);
    EXPECT_EQ(kept.reads(), reads);

    const struct {
        const char* change;
        Named rows;
        bool inPlace;
        QStringList order;
    } changes[] = {
        {"append", kFirst + Named{{4, "BARRIOS ANA"}}, true, {"3", "4", "2", "1"}},
        {"name rewritten in place, same size",
         {{1, "OCAMPO JUAN"}, {2, "ZAPATA MARÍA"}, {3, "ÁLVAREZ HNOS."}, {4, "BARRIOS ANA"}},
         true,
         {"3", "4", "1", "2"}},
#ifndef _WIN32  // Windows refuses to replace a file a reader holds open
        {"another file copied over", {{7, "MÉNDEZ LUIS"}, {8, "ABAD JORGE"}}, false, {"8", "7"}},
#endif
    };
    for (const auto& step : changes) {
        SCOPED_TRACE(step.change);
        change(path, step.rows, step.inPlace);
        EXPECT_EQ(numbersOf(*kept.current(scratch.db())), step.order);
        letTheFileSettle();
        const auto settled = kept.current(scratch.db());
        EXPECT_EQ(numbersOf(*settled), step.order);
        const std::uint64_t readsNow = kept.reads();
        EXPECT_EQ(kept.current(scratch.db()), settled);  // kept again
        EXPECT_EQ(kept.reads(), readsNow);
    }
}

TEST_F(KeptOnDisk, TheNextRunLoadsTheListWhileTheFileIsUnchangedAndReadsItAfterEachChange) {
    const QStringList first = {"3 ÁLVAREZ HNOS.", "2 NUÑEZ MARÍA", "1 OCAMPO JUAN", "ñ: 2"};
    EXPECT_EQ(nextRun().rows, first);
    const Run loaded = nextRun();
    EXPECT_EQ(loaded.rows, first);
    EXPECT_EQ(loaded.reads, 0U);
    EXPECT_EQ(loaded.loads, 1U);

    const struct {
        const char* change;
        Named rows;
        bool inPlace;
        QStringList shown;
    } changes[] = {
        {"append",
         kFirst + Named{{4, "BRIZUELA ÑUSTA"}},
         true,
         {"3 ÁLVAREZ HNOS.", "4 BRIZUELA ÑUSTA", "2 NUÑEZ MARÍA", "1 OCAMPO JUAN", "ñ: 4", "ñ: 2"}},
        {"name rewritten in place, same size",
         {{1, "OCAMPO JUAN"}, {2, "ZAPATA MARÍA"}, {3, "ÁLVAREZ HNOS."}, {4, "BRIZUELA ÑUSTA"}},
         true,
         {"3 ÁLVAREZ HNOS.", "4 BRIZUELA ÑUSTA", "1 OCAMPO JUAN", "2 ZAPATA MARÍA", "ñ: 4"}},
#ifndef _WIN32  // Windows refuses to replace a file a reader holds open
        {"another file copied over",
         {{7, "MÉNDEZ LUIS"}, {8, "ABAD JORGE"}},
         false,
         {"8 ABAD JORGE", "7 MÉNDEZ LUIS"}},
#endif
    };
    for (const auto& step : changes) {
        SCOPED_TRACE(step.change);
        change(path_, step.rows, step.inPlace);
        letTheFileSettle();
        const Run read = nextRun();
        EXPECT_EQ(read.rows, step.shown);
        EXPECT_EQ(read.reads, 1U);
        const Run reloaded = nextRun();  // the list of the new state was kept
        EXPECT_EQ(reloaded.rows, step.shown);
        EXPECT_EQ(reloaded.loads, 1U);
    }
}

// A stored list that is damaged, of another layout or written for another file is read again
// from the file and stored anew; so is one whose checksum holds but whose counts or places lie.
TEST_F(KeptOnDisk, ADamagedOrForeignStoredListIsIgnoredAndWrittenAgain) {
    const QStringList first = nextRun().rows;
    QFile file(storedFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    ASSERT_GT(good.size(), 40);

    const std::optional<ley5127::data::LinkedFileState> state =
        ley5127::data::linkedFileState(scratch_.db(), "t591Pres");
    ASSERT_TRUE(state);
    char magic[8];
    std::memcpy(magic, good.constData(), sizeof magic);
    std::uint32_t version = 0;
    std::memcpy(&version, good.constData() + 8, sizeof version);
    using Span = PresentationList::Span;
    // A payload sealed as the store seals it: one presentation and the names given.
    const auto sealed = [&](std::vector<std::uint8_t> kinds, std::vector<std::uint32_t> nameOf,
                            std::vector<Span> nameSpans, std::vector<Span> foldedSpans) {
        ley5127::data::ByteWriter w;
        w.putBytes(std::string_view(state->token.constData(),
                                    static_cast<std::size_t>(state->token.size())));
        w.putVector(kinds);
        w.putVector(std::vector<std::int64_t>(kinds.size(), 1));
        w.putVector(nameOf);
        w.putBytes("AB");
        w.putVector(nameSpans);
        w.putBytes("ab");
        w.putVector(foldedSpans);
        w.putVector(std::vector<std::uint8_t>(nameSpans.size(), 0));
        return ley5127::data::sealedBytes(magic, version, w.bytes());
    };
    QByteArray flipped = good;
    flipped[flipped.size() - 5] = static_cast<char>(flipped[flipped.size() - 5] ^ 0x20);
    QByteArray otherVersion = good;
    otherVersion[8] = static_cast<char>(otherVersion[8] + 1);

    const struct {
        const char* damage;
        QByteArray bytes;
    } damaged[] = {
        {"cut short", good.left(good.size() / 2)},
        {"a byte changed", flipped},
        {"another layout version", otherVersion},
        {"not a list at all", QByteArray(200, 'x')},
        {"well formed", sealed({1}, {1}, {{}, {0, 2}}, {{}, {0, 2}})},
        {"a row names a name past the last", sealed({1}, {2}, {{}, {0, 2}}, {{}, {0, 2}})},
        {"a name runs past the names", sealed({1}, {1}, {{}, {0, 9}}, {{}, {0, 2}})},
        {"a name ends before it begins", sealed({1}, {1}, {{}, {2, 1}}, {{}, {0, 2}})},
        {"folded names of another count", sealed({1}, {1}, {{}, {0, 2}}, {{}})},
        {"a number of an unknown kind", sealed({9}, {1}, {{}, {0, 2}}, {{}, {0, 2}})},
    };
    for (const auto& stored : damaged) {
        SCOPED_TRACE(stored.damage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stored.bytes);
        file.close();
        const Run run = nextRun();
        if (std::string_view(stored.damage) == "well formed") {
            // The fixture of the cases below is one the store accepts.
            EXPECT_EQ(run.rows, QStringList{"1 AB"});
            EXPECT_EQ(run.loads, 1U);
            continue;
        }
        EXPECT_EQ(run.rows, first);
        EXPECT_EQ(run.reads, 1U);
        EXPECT_EQ(nextRun().loads, 1U);  // written again
    }

    // The list of another file (its own state) stored under this file's name.
    TestDatabase other;
    const QString otherPath =
        QDir(other.linkMoratorium({{"t591Pres", presentations({{9, "OTRO"}})}}))
            .filePath("t591Pres.dbf");
    letTheFileSettle();
    KeptPresentationList(store_).current(other.db());
    QFile::remove(storedFile());
    ASSERT_TRUE(
        QFile::copy(store_.fileFor(QFileInfo(otherPath).canonicalFilePath()), storedFile()));
    const Run foreign = nextRun();
    EXPECT_EQ(foreign.rows, first);
    EXPECT_EQ(foreign.reads, 1U);
}

// Read in pieces, the list grows in the list's order and ends as the list read at once, kept as
// that one is; a file changed between two pieces is read again from its start.
TEST(PresentationListLoad, EndsAsTheListReadAtOnceAndIsKept) {
    Named rows;
    for (int n = 1; n <= 700; ++n) {
        // Names repeat, and run against the file's order; one presentation has none.
        static const char* const names[] = {"ZÁRATE", "ÑANDÚ SA", "NUÑEZ", "ABAD", "ÁBALOS"};
        rows.append({n, n == 350 ? nullptr : names[(700 - n) % 5]});
    }
    QList<QVariantMap> maps = presentations(rows);
    maps[349].remove("CAPYNOM");
    for (const bool changedBetweenPieces : {false, true}) {
        SCOPED_TRACE(changedBetweenPieces ? "changed between pieces" : "unchanged");
        TestDatabase scratch;
        const QString path =
            QDir(scratch.linkMoratorium({{"t591Pres", maps}})).filePath("t591Pres.dbf");
        letTheFileSettle();
        ley5127::lookup::PresentationListLoad load(
            scratch.db(), {100, std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        EXPECT_FALSE(load.finished());
        EXPECT_EQ(load.list()->size(), 100);
        // Appended in place, as the moratorium program adds a presentation.
        const Named now = changedBetweenPieces ? rows + Named{{701, "ABAD"}} : rows;
        if (changedBetweenPieces) {
            change(path, now, true);
        }
        int pieces = 1;
        int growths = 0;  // the rows read so far shown in order before the last piece
        int shown = load.list()->size();
        while (!load.finished()) {
            load.readPiece();
            if (!changedBetweenPieces) {
                EXPECT_GE(load.list()->size(), shown);
            }
            growths += load.list()->size() != shown && !load.finished() ? 1 : 0;
            shown = load.list()->size();
            ++pieces;
        }
        EXPECT_GT(pieces, changedBetweenPieces ? 1 : 3);
        TestDatabase fresh;
        fresh.linkMoratorium({{"t591Pres", changedBetweenPieces ? presentations(now) : maps}});
        const QStringList atOnce = rowsOf(*KeptPresentationList().current(fresh.db()));
        EXPECT_EQ(rowsOf(*load.list()), atOnce);
        EXPECT_EQ(load.read().list, load.list());
        if (!changedBetweenPieces) {
            EXPECT_GT(growths, 0);
            EXPECT_TRUE(load.read().stayedSettled());
            KeptPresentationList kept;
            kept.readFrom(load.read());
            EXPECT_EQ(kept.reads(), 1U);
            EXPECT_EQ(kept.atHand(scratch.db()), load.list());
        }
    }
}

namespace {

// What the loader hands on, in the order it does: the rows read so far, the whole list, or the
// error.
class LoaderSignals {
  public:
    explicit LoaderSignals(ley5127::lookup::PresentationListLoader& loader) {
        using Loader = ley5127::lookup::PresentationListLoader;
        QObject::connect(&loader, &Loader::rowsAdded,
                         [this](const auto& list) { handed.push_back("rows " + size(list)); });
        QObject::connect(&loader, &Loader::finished, [this](const auto& list) {
            handed.push_back("whole " + size(list));
            whole = list;
        });
        QObject::connect(&loader, &Loader::failed, [this](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const ley5127::data::DbError& caught) {
                handed.push_back("error " + std::to_string(caught.number()));
            }
        });
    }

    std::vector<std::string> handed;
    std::shared_ptr<const PresentationList> whole;

  private:
    static std::string size(const std::shared_ptr<const PresentationList>& list) {
        return std::to_string(list->size());
    }
};

}  // namespace

// The loader has a list that is not at hand read on the reads' thread, keeps it and then hands
// on the kept list; a read it stops hands on nothing more and keeps nothing; a read that cannot
// begin hands on its error and nothing else.
TEST(PresentationListLoader, ReadsOnTheReadsThreadThenHandsOnTheKeptList) {
    TestDatabase scratch;
    Named rows;
    for (int n = 1; n <= 600; ++n) {
        rows.append({n, n % 2 == 0 ? "PAR" : "IMPAR"});
    }
    scratch.linkMoratorium({{"t591Pres", presentations(rows)}});
    letTheFileSettle();
    const ley5127::lookup::PresentationListLoad::Pace pace{100, std::chrono::milliseconds(0),
                                                           std::chrono::milliseconds(0)};
    const auto reads = ley5127::reads::BackgroundReads::sharing(scratch.db());
    KeptPresentationList kept;
    ley5127::lookup::PresentationListLoader loader(*reads, kept, pace);
    LoaderSignals handed(loader);

    loader.start();
    EXPECT_TRUE(loader.isLoading());
    loader.stop();
    EXPECT_FALSE(loader.isLoading());
    ley5127::testing::waitForReads(*reads);
    EXPECT_TRUE(handed.handed.empty());
    EXPECT_EQ(kept.reads(), 0U);
    EXPECT_EQ(kept.inMemory(), nullptr);

    loader.start();
    ley5127::testing::waitForReads(*reads);
    ASSERT_FALSE(loader.isLoading());
    ASSERT_GT(handed.handed.size(), 3U);
    EXPECT_EQ(handed.handed.front(), "rows 100");
    EXPECT_EQ(handed.handed.back(), "whole 600");
    EXPECT_EQ(rowsOf(*handed.whole), rowsOf(*KeptPresentationList().current(scratch.db())));
    EXPECT_EQ(kept.reads(), 1U);

    LoaderSignals again(loader);
    loader.start();
    ley5127::testing::waitForReads(*reads);
    EXPECT_EQ(again.handed, std::vector<std::string>{"whole 600"});
    EXPECT_EQ(again.whole, handed.whole);
    EXPECT_EQ(kept.reads(), 1U);

    TestDatabase unlinked;
    const auto unlinkedReads = ley5127::reads::BackgroundReads::sharing(unlinked.db());
    ley5127::lookup::PresentationListLoader failing(*unlinkedReads, kept, pace);
    LoaderSignals failure(failing);
    failing.start();
    ley5127::testing::waitForReads(*unlinkedReads);
    EXPECT_FALSE(failing.isLoading());
    EXPECT_EQ(failure.handed, std::vector<std::string>{"error 3078"});
}

// A fetch whose reader is gone stops at its next piece, as an interrupted read.
TEST(PresentationListFetch, StopsWhenTheReaderIsGone) {
    TestDatabase scratch;
    Named rows;
    for (int n = 1; n <= 600; ++n) {
        rows.append({n, "NOMBRE"});
    }
    scratch.linkMoratorium({{"t591Pres", presentations(rows)}});
    int handed = 0;
    try {
        ley5127::lookup::fetchPresentationList(
            scratch.db(), KeptPresentationList().snapshot(),
            {100, std::chrono::milliseconds(0), std::chrono::milliseconds(0)},
            [&handed](const std::shared_ptr<const PresentationList>& soFar) {
                EXPECT_EQ(soFar->size(), 100);
                ++handed;
                return false;
            });
        ADD_FAILURE() << "the fetch went on";
    } catch (const ley5127::data::DbError& error) {
        EXPECT_EQ(error.number(), ley5127::data::ErrorNumber::Interrupted);
    }
    EXPECT_EQ(handed, 1);
}

// The store's folder stays under its bound: the list least recently used goes first.
TEST(PresentationListStore, StaysUnderItsBoundDroppingTheLeastRecentlyUsed) {
    TestDatabase a;
    TestDatabase b;
    TestDatabase c;
    const auto link = [](TestDatabase& scratch, const char* name) {
        return QFileInfo(QDir(scratch.linkMoratorium({{"t591Pres", presentations({{1, name}})}}))
                             .filePath("t591Pres.dbf"))
            .canonicalFilePath();
    };
    const QString pathA = link(a, "AAAA");
    const QString pathB = link(b, "BBBB");
    const QString pathC = link(c, "CCCC");
    letTheFileSettle();
    QTemporaryDir cache;
    KeptPresentationList(PresentationListStore(cache.path())).current(a.db());
    const PresentationListStore measure(cache.path());
    const qint64 one = QFileInfo(measure.fileFor(pathA)).size();
    ASSERT_GT(one, 0);

    const PresentationListStore bounded(cache.path(), 2 * one + one / 2);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto age = [&](const QString& path, int minutes) {
        QFile file(bounded.fileFor(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(now.addSecs(-60 * minutes), QFileDevice::FileModificationTime));
    };
    const auto runOn = [&](TestDatabase& scratch) {
        KeptPresentationList kept(bounded);
        kept.current(scratch.db());
        return kept.loads();
    };
    age(pathA, 30);
    runOn(b);
    age(pathB, 20);
    EXPECT_EQ(runOn(a), 1U);  // used now: b is the least recent
    runOn(c);
    EXPECT_TRUE(QFileInfo::exists(bounded.fileFor(pathA)));
    EXPECT_FALSE(QFileInfo::exists(bounded.fileFor(pathB)));
    EXPECT_TRUE(QFileInfo::exists(bounded.fileFor(pathC)));
    EXPECT_EQ(runOn(b), 0U);  // read again, and stored
    EXPECT_TRUE(QFileInfo::exists(bounded.fileFor(pathB)));
}
