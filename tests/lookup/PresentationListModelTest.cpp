// The search grid's model on its own, under QAbstractItemModelTester and with no view: the
// selections of the list the search dialog hands it, one after another, a long list shown as it
// is fetched, and a list filled in by the loader as the reads' thread reads it.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <iterator>

#include "LongPresentationList.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/PresentationListLoader.h"
#include "lookup/PresentationListModel.h"
#include "reads/BackgroundReads.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"

using ley5127::lookup::KeptPresentationList;
using ley5127::lookup::PresentationList;
using ley5127::lookup::PresentationListLoader;
using ley5127::lookup::PresentationListModel;
using ley5127::testing::TestDatabase;

namespace {

// Each row as "number name", in the model's order.
QStringList shownRows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.index(row, 0).data().toString() + ' ' + model.index(row, 1).data().toString();
    }
    return rows;
}

const QStringList kEveryRow{"30 ÁLVAREZ HNOS.", "20 NUÑEZ MARÍA", "10 OCAMPO JUAN"};

}  // namespace

class PresentationListModelTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        scratch_.linkMoratorium({{"t591Pres",
                                  {{{"NPRESEN", 10}, {"CAPYNOM", "OCAMPO JUAN"}},
                                   {{"NPRESEN", 20}, {"CAPYNOM", "NUÑEZ MARÍA"}},
                                   {{"NPRESEN", 30}, {"CAPYNOM", "ÁLVAREZ HNOS."}}}}});
    }

    void showsTheResultSetItIsGiven_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no row") << "*ZZ*" << QStringList{};
        QTest::newRow("one row") << "*OCAMPO*" << QStringList{"10 OCAMPO JUAN"};
        QTest::newRow("every row") << "*" << kEveryRow;
    }

    void showsTheResultSetItIsGiven() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, rows);
        PresentationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        show(model, pattern);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(shownRows(model), rows);
        QVERIFY(!model.canFetchMore({}));
    }

    // The dialog gives the same model new rows at every keystroke, and none once a row is chosen.
    void eachNewResultSetReplacesTheRows() {
        PresentationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        const struct {
            const char* pattern;  // nullptr: no list
            QStringList rows;
        } steps[] = {
            {"*", kEveryRow},                               // the dialog opens
            {"*U*", {"20 NUÑEZ MARÍA", "10 OCAMPO JUAN"}},  // a keystroke
            {"*ZZ*", {}},                                   // nothing matches
            {"*HNOS*", {"30 ÁLVAREZ HNOS."}},               // from nothing to one row
            {nullptr, {}},                                  // a row is chosen
            {"*", kEveryRow},                               // the dialog opens again
        };
        for (const auto& step : steps) {
            if (step.pattern != nullptr) {
                show(model, QString::fromUtf8(step.pattern));
            } else {
                model.clear();
            }
            QCOMPARE(shownRows(model), step.rows);
            QCOMPARE(model.hasList(), step.pattern != nullptr);
        }
        QCOMPARE(resets.size(), qsizetype(std::size(steps)));
    }

    void headersFlagsAndRoles() {
        PresentationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        show(model, "*");
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Presentación"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Razón Social"));
        // The row selector: a blank button per row.
        QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(QString()));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        const QModelIndex cell = model.index(0, 1);
        QCOMPARE(model.flags(cell), Qt::ItemIsEnabled | Qt::ItemIsSelectable);  // not editable
        QCOMPARE(model.flags({}), Qt::NoItemFlags);
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), QString("ÁLVAREZ HNOS."));
        QCOMPARE(model.index(0, 0).data(Qt::DisplayRole).toInt(), 30);
        QVERIFY(!cell.data(Qt::EditRole).isValid());
    }

    // A long list comes with its first rows; each fetch adds the next ones at the end, in order,
    // until the last.
    void aLongListGrowsAsItIsFetched() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, 2000);

        PresentationListModel model;
        // The tester fetches too, from its slots on the model's signals, even while the rows are
        // reset or go in.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        const auto list = listOf(office);
        model.setRows(list, list->all());
        QVERIFY(model.rowCount() > 0);
        QVERIFY(model.rowCount() < 2000);
        for (int fetches = 0; model.canFetchMore({}); ++fetches) {
            QVERIFY(fetches < 2000);
            model.fetchMore({});
        }
        QCOMPARE(model.rowCount(), 2000);
        const QStringList rows = shownRows(model);
        for (int n = 1; n <= 2000; ++n) {
            QCOMPARE(rows.at(n - 1), QString::number(n) + ' ' + ley5127::testing::numberedName(n));
        }
    }

    // The loader hands the rows read so far on the reads' thread to the model each time they are
    // ordered again, and the whole list last: the presentation the clerk moved to stays current
    // as earlier names arrive, and the last rows are the list read at once, kept for the next
    // opening.
    void aListFilledInByTheLoaderKeepsTheClerksRow() {
        constexpr int kCount = 3000;
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kCount,
                                                   ley5127::testing::NameOrder::Reversed);
        QTest::qWait(300);  // the file's times settle, so the list read from it is kept
        KeptPresentationList kept;
        PresentationListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        const auto reads = ley5127::reads::BackgroundReads::sharing(office.db());
        PresentationListLoader loader(
            *reads, kept, {100, std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
        int current = -1;
        QVariant chosen;
        QList<int> sizes;
        std::shared_ptr<const PresentationList> whole;
        const auto show = [&](const std::shared_ptr<const PresentationList>& list) {
            current = model.setRowsKeepingCurrent(list, list->all(), current);
            if (!chosen.isValid()) {
                current = 3;  // the clerk moves down the first rows shown
                chosen = model.number(current);
            }
            QCOMPARE(model.index(current, 0).data(), chosen);
            sizes << list->size();
        };
        connect(&loader, &PresentationListLoader::rowsAdded, &model, show);
        connect(&loader, &PresentationListLoader::finished, &model,
                [&](const std::shared_ptr<const PresentationList>& list) {
                    whole = list;
                    show(list);
                });
        connect(&loader, &PresentationListLoader::failed, &model, [] { QFAIL("the read failed"); });

        loader.start();
        QVERIFY(loader.isLoading());
        ley5127::testing::waitForReads(*reads);
        QVERIFY(!loader.isLoading());

        QCOMPARE(sizes.first(), 100);
        QVERIFY2(sizes.size() > 3, qPrintable(QString::number(sizes.size())));
        QVERIFY(std::is_sorted(sizes.begin(), sizes.end()));
        QCOMPARE(sizes.last(), kCount);
        QCOMPARE(model.index(current, 0).data(), chosen);
        QVERIFY(current > 3);  // moved down as the names before it arrived
        while (model.canFetchMore({})) {
            model.fetchMore({});
        }
        QStringList atOnce;
        const auto read = listOf(office);
        for (const int row : read->all()) {
            atOnce << read->number(row).toString() + ' ' + read->name(row).toString();
        }
        QCOMPARE(shownRows(model), atOnce);
        QCOMPARE(kept.reads(), 1U);
        QCOMPARE(kept.atHand(office.db()), whole);
    }

  private:
    static std::shared_ptr<const PresentationList> listOf(TestDatabase& scratch) {
        return PresentationList::ordered(PresentationList::read(scratch.db()));
    }

    void show(PresentationListModel& model, const QString& pattern) {
        const auto list = listOf(scratch_);
        model.setRows(list, list->matching(pattern));
    }

    TestDatabase scratch_;
};

QTEST_GUILESS_MAIN(PresentationListModelTest)
#include "PresentationListModelTest.moc"
