// The search dialog driven as a clerk uses it, on tables written by python3-dbf; its list read
// on the reads' thread.
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <future>

#include "LongPresentationList.h"
#include "data/Database.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/PresentationList.h"
#include "lookup/RecordNavigator.h"
#include "lookup/frmBuscaPresen.h"
#include "moratorium/modUtiles.h"
#include "reads/BackgroundReads.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"
#include "widgets/MessageRecorder.h"

using ley5127::data::Database;
using ley5127::lookup::clsBuscaPresenta;
using ley5127::lookup::frmBuscaPresen;
using ley5127::lookup::PresentationList;
using ley5127::reads::BackgroundReads;
using ley5127::testing::NameOrder;
using ley5127::testing::numberedName;
using ley5127::testing::TestDatabase;
using ley5127::testing::waitForReads;
using ley5127::widgets::MessageRecorder;

namespace {

QStringList shownNames(const frmBuscaPresen& dialog) {
    QStringList names;
    const QAbstractItemModel* model = dialog.dbgPresenta().model();
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, 1).data().toString();
    }
    return names;
}

// Key by key, like a clerk; QTest::keyClicks takes only ASCII, so each key carries its text.
void typeText(frmBuscaPresen& dialog, const QString& text) {
    dialog.txtBusca().setFocus();
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &dialog.txtBusca(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// Each row of the grid as "number name", all of them fetched.
QStringList everyRow(frmBuscaPresen& dialog) {
    dialog.datPresenta().moveLast();
    QStringList rows;
    const QAbstractItemModel* model = dialog.dbgPresenta().model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << model->index(row, 0).data().toString() + ' ' +
                    model->index(row, 1).data().toString();
    }
    return rows;
}

// The same rows as the list read and ordered at once on the test's own connection.
QStringList readAtOnce(TestDatabase& scratch) {
    const auto list = PresentationList::ordered(PresentationList::read(scratch.db()));
    QStringList rows;
    for (const int row : list->all()) {
        rows << list->number(row).toString() + ' ' + list->name(row).toString();
    }
    return rows;
}

// Runs atFirstRows once, as the first rows read show in the grid (the dialog then makes the top
// row current), before any later piece is handed over.
void whenTheFirstRowsShow(frmBuscaPresen& dialog, std::function<void()> atFirstRows) {
    QItemSelectionModel* selection = dialog.dbgPresenta().selectionModel();
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(selection, &QItemSelectionModel::currentChanged, &dialog,
                             [once, atFirstRows = std::move(atFirstRows)](const QModelIndex& now) {
                                 if (now.isValid()) {
                                     QObject::disconnect(*once);
                                     atFirstRows();
                                 }
                             });
}

}  // namespace

class FrmBuscaPresenTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        presentations_ = std::make_unique<ley5127::lookup::KeptPresentationList>();
        scratch_ = std::make_unique<TestDatabase>();
        scratch_->linkMoratorium({{"t591Pres",
                                   {{{"NPRESEN", 1}, {"CAPYNOM", "OCAMPO JUAN"}},
                                    {{"NPRESEN", 2}, {"CAPYNOM", "NUÑEZ MARÍA"}},
                                    {{"NPRESEN", 3}, {"CAPYNOM", "nuñez pedro"}},
                                    {{"NPRESEN", 4}, {"CAPYNOM", "O'HIGGINS S.A."}},
                                    {{"NPRESEN", 5}},
                                    {{"NPRESEN", 6}, {"CAPYNOM", "ÁLVAREZ HNOS."}},
                                    {{"NPRESEN", 7}, {"CAPYNOM", "MARÍA JUANA SRL"}}}}});
        reads_ = BackgroundReads::sharing(scratch_->db());
    }

    void cleanup() { reads_.reset(); }

    void typingFiltersInNameOrder_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("lower case part") << "uñez" << QStringList{"NUÑEZ MARÍA", "nuñez pedro"};
        QTest::newRow("accented letter") << "marí" << QStringList{"MARÍA JUANA SRL", "NUÑEZ MARÍA"};
        QTest::newRow("apostrophe") << "o'h" << QStringList{"O'HIGGINS S.A."};
        QTest::newRow("star wildcard") << "o*s" << QStringList{"ÁLVAREZ HNOS.", "O'HIGGINS S.A."};
        QTest::newRow("question wildcard")
            << "J?AN" << QStringList{"MARÍA JUANA SRL", "OCAMPO JUAN"};
        QTest::newRow("nothing matches") << "zz" << QStringList{};
    }

    void typingFiltersInNameOrder() {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        MessageRecorder messages;
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, messages, nullptr);
        typeText(dialog, typed);
        waitForReads(*reads_);
        QCOMPARE(shownNames(dialog), names);
        QVERIFY(messages.messages().isEmpty());
    }

    void clearingListsEveryNamedRowAfterTheFullLoad() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, boxes_, nullptr);
        waitForReads(*reads_);
        QCOMPARE(dialog.dbgPresenta().model()->rowCount(), 7);  // the nameless one too
        typeText(dialog, "a");
        dialog.txtBusca().clear();
        QCOMPARE(shownNames(dialog), (QStringList{"ÁLVAREZ HNOS.", "MARÍA JUANA SRL", "NUÑEZ MARÍA",
                                                  "nuñez pedro", "OCAMPO JUAN", "O'HIGGINS S.A."}));
    }

    void seleccionarTakesTheCurrentRowOfTheFilteredList() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, boxes_, nullptr);
        dialog.show();
        typeText(dialog, "ñ");
        waitForReads(*reads_);
        dialog.datPresenta().moveNext();
        QTest::mouseClick(&dialog.cmdSeleccionar(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(result.nPresen, 3);
        QCOMPARE(result.cApyNom, QString("nuñez pedro"));
    }

    void enterAndDoubleClickSelect() {
        clsBuscaPresenta byEnter;
        frmBuscaPresen first(*reads_, *presentations_, byEnter, boxes_, nullptr);
        first.show();
        typeText(first, "hig");
        waitForReads(*reads_);
        QTest::keyClick(&first.txtBusca(), Qt::Key_Return);
        QCOMPARE(byEnter.nPresen, 4);

        clsBuscaPresenta byDoubleClick;
        frmBuscaPresen second(*reads_, *presentations_, byDoubleClick, boxes_, nullptr);
        second.show();
        waitForReads(*reads_);
        QTableView& grid = second.dbgPresenta();
        const QRect cell = grid.visualRect(grid.model()->index(2, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(byDoubleClick.nPresen, 7);  // after the nameless row and ÁLVAREZ
    }

    void enterOnAFocusedButtonPressesIt() {
        clsBuscaPresenta selected;
        frmBuscaPresen first(*reads_, *presentations_, selected, boxes_, nullptr);
        first.show();
        typeText(first, "hig");
        waitForReads(*reads_);
        first.cmdSeleccionar().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&first.cmdSeleccionar(), Qt::Key_Return);
        QCOMPARE(first.result(), int(QDialog::Accepted));
        QCOMPARE(selected.nPresen, 4);

        clsBuscaPresenta closed;
        frmBuscaPresen second(*reads_, *presentations_, closed, boxes_, nullptr);
        second.show();
        typeText(second, "hig");
        waitForReads(*reads_);
        second.cmdCerrar().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&second.cmdCerrar(), Qt::Key_Return);
        QCOMPARE(second.result(), int(QDialog::Rejected));
        QCOMPARE(closed.nPresen, 0);
    }

    void seleccionarOnAnEmptyListAndCerrarHandBackNothing() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, boxes_, nullptr);
        dialog.show();
        typeText(dialog, "zz");
        waitForReads(*reads_);
        dialog.Seleccionar();
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(&dialog.cmdCerrar(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(result.nPresen, 0);
        QCOMPARE(result.cApyNom, QString());
    }

    void unlinkedTablesAreReportedAndTheDialogStaysUsable() {
        TestDatabase unlinked;
        const auto reads = BackgroundReads::sharing(unlinked.db());
        MessageRecorder messages;
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads, *presentations_, result, messages, nullptr);
        dialog.show();
        waitForReads(*reads);
        typeText(dialog, "a");
        waitForReads(*reads);
        QCOMPARE(messages.messages().size(), 2);  // the load, then the filter
        for (const auto& message : messages.messages()) {
            QCOMPARE(message.title, QString("ARX"));
            QCOMPARE(message.text,
                     QString("Debe indicar la ubicación correcta del Sistema Ley5127"));
        }
        dialog.Seleccionar();
        QVERIFY(dialog.isVisible());
    }

    void aFailingFilterKeepsTheRowsShownBefore() {
        MessageRecorder messages;
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, messages, nullptr);
        typeText(dialog, "ñ");
        waitForReads(*reads_);
        ley5127::moratorium::BorroTabla(scratch_->db(), "t591Pres");
        typeText(dialog, "e");
        waitForReads(*reads_);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(shownNames(dialog), (QStringList{"NUÑEZ MARÍA", "nuñez pedro"}));
    }

    // A long list is read as the grid reaches its rows; the last button reads to the end.
    void aLongListIsReadAsTheGridScrolls() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, 2000);
        const auto reads = BackgroundReads::sharing(office.db());
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads, *presentations_, result, boxes_, nullptr);
        dialog.show();
        waitForReads(*reads);
        QVERIFY(!dialog.isLoading());
        QAbstractItemModel* model = dialog.dbgPresenta().model();
        QVERIFY(model->rowCount() < 2000);
        dialog.datPresenta().moveLast();
        QCOMPARE(model->rowCount(), 2000);
        dialog.Seleccionar();
        QCOMPARE(result.nPresen, 2000);
        QCOMPARE(result.cApyNom, ley5127::testing::numberedName(2000));
    }

    // A list not at hand is read on the reads' thread, after the pass over the file that thread
    // was making (its progress in the title): its first rows show ordered under the busy pointer,
    // and fill in; the presentation the clerk moved to stays current, and the finished list is the
    // list read at once, kept and stored for the next opening.
    void aListNotAtHandFillsInAndKeepsTheClerksPlace() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kFillIn, NameOrder::Reversed);
        QTest::qWait(300);  // the file's times settle, so the list read from it is kept
        const auto reads = BackgroundReads::sharing(office.db());
        const QTemporaryDir storeFolder;
        ley5127::lookup::KeptPresentationList presentations{
            ley5127::lookup::PresentationListStore(storeFolder.path())};
        // The reads' thread held, then making a pass over t591Pres, as a read ahead would.
        std::promise<void> release;
        QObject asker;
        reads->request<int>(
            &asker,
            [held = release.get_future().share()](Database&) {
                held.wait();
                return 0;
            },
            [](int) {}, [](std::exception_ptr) {});
        reads->request<int>(
            &asker, [](Database& db) { return int(PresentationList::read(db).size()); }, [](int) {},
            [](std::exception_ptr) {});
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads, presentations, result, boxes_, nullptr);
        QAbstractItemModel* model = dialog.dbgPresenta().model();
        QStringList titles;  // the pass over the file, until the first rows show
        QObject::connect(&dialog, &QWidget::windowTitleChanged, &dialog,
                         [&titles](const QString& title) { titles << title; });
        QVariant chosen;
        QString firstShown;
        bool busyMeanwhile = false;
        whenTheFirstRowsShow(dialog, [&] {
            firstShown = model->index(0, 1).data().toString();
            busyMeanwhile = dialog.isLoading() && QApplication::overrideCursor() != nullptr &&
                            QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            dialog.dbgPresenta().setCurrentIndex(model->index(3, 0));  // the clerk moves down
            chosen = model->index(3, 0).data();
        });
        dialog.show();
        QVERIFY(dialog.isLoading());
        release.set_value();
        waitForReads(*reads);

        QVERIFY(!dialog.isLoading());
        QVERIFY(firstShown != numberedName(1));  // a part of the list, ordered
        QVERIFY(busyMeanwhile);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(titles.contains("Solicitudes - Leyendo t591Pres.dbf… 100 %"));
        QCOMPARE(dialog.windowTitle(), QString("Solicitudes"));
        QVERIFY(chosen.isValid());
        QCOMPARE(model->index(dialog.dbgPresenta().currentIndex().row(), 0).data(), chosen);
        QVERIFY(dialog.dbgPresenta().currentIndex().row() > 3);  // names before it arrived
        QCOMPARE(everyRow(dialog), readAtOnce(office));
        QCOMPARE(presentations.reads(), 1U);
        QVERIFY(presentations.atHand(office.db()) != nullptr);  // kept for the next opening
        QCOMPARE(QDir(storeFolder.path()).entryList(QDir::Files).size(), 1);
    }

    // Typed while the list fills in, a search shows the rows read so far, then all it finds.
    void aSearchTypedWhileTheListFillsInFindsEveryName() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kFillIn, NameOrder::Reversed);
        const auto reads = BackgroundReads::sharing(office.db());
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads, *presentations_, result, boxes_, nullptr);
        dialog.show();
        typeText(dialog, "99");
        QStringList expected;
        for (int n = 1; n <= kFillIn; ++n) {
            if (numberedName(n).contains("99")) {
                expected << numberedName(n);
            }
        }
        QStringList firstFound;
        whenTheFirstRowsShow(dialog, [&] { firstFound = shownNames(dialog); });
        waitForReads(*reads);
        QVERIFY(!firstFound.isEmpty());
        QVERIFY(firstFound.size() < expected.size());
        QCOMPARE(shownNames(dialog), expected);
    }

    // Closing the dialog while its list is read cancels the read: nothing of it is kept or stored,
    // and the next opening reads the list whole.
    void closingWhileTheListIsReadKeepsNothing() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kFillIn, NameOrder::Reversed);
        QTest::qWait(300);  // the file's times settle, so a list read whole from it is kept
        const auto reads = BackgroundReads::sharing(office.db());
        const QTemporaryDir storeFolder;
        ley5127::lookup::KeptPresentationList presentations{
            ley5127::lookup::PresentationListStore(storeFolder.path())};
        const auto storedFiles = [&] {
            return QDir(storeFolder.path()).entryList(QDir::Files).size();
        };
        for (const bool atFirstRows : {false, true}) {
            clsBuscaPresenta result;
            frmBuscaPresen dialog(*reads, presentations, result, boxes_, nullptr);
            dialog.show();
            if (atFirstRows) {
                whenTheFirstRowsShow(dialog, [&] { dialog.cmdCerrar().click(); });
            } else {
                dialog.reject();
            }
            waitForReads(*reads);
            QVERIFY(!dialog.isVisible());
            QVERIFY(!dialog.isLoading());
            QCOMPARE(QApplication::overrideCursor(), nullptr);
            QCOMPARE(presentations.reads(), 0U);
            QCOMPARE(presentations.inMemory(), nullptr);
            QCOMPARE(storedFiles(), 0);
        }
        clsBuscaPresenta result;
        frmBuscaPresen again(*reads, presentations, result, boxes_, nullptr);
        waitForReads(*reads);
        QCOMPARE(presentations.reads(), 1U);
        QCOMPARE(storedFiles(), 1);
        QCOMPARE(everyRow(again), readAtOnce(office));
    }

    // A list kept from an earlier opening shows at once; a file changed since is read again on
    // the reads' thread when the clerk types, its rows replacing the kept ones.
    void aKeptListShowsAtOnceAndAChangedFileIsReadAgain() {
        QTest::qWait(300);  // the file's times settle, so the list read from it is kept
        {
            clsBuscaPresenta result;
            frmBuscaPresen first(*reads_, *presentations_, result, boxes_, nullptr);
            waitForReads(*reads_);
        }
        clsBuscaPresenta result;
        frmBuscaPresen dialog(*reads_, *presentations_, result, boxes_, nullptr);
        QCOMPARE(dialog.dbgPresenta().model()->rowCount(), 7);  // before the check ends
        waitForReads(*reads_);
        QCOMPARE(presentations_->reads(), 1U);
        scratch_->linkMoratorium({{"t591Pres",
                                   {{{"NPRESEN", 1}, {"CAPYNOM", "OCAMPO JUAN"}},
                                    {{"NPRESEN", 8}, {"CAPYNOM", "OCAÑA LUIS"}}}}});
        typeText(dialog, "oca");
        waitForReads(*reads_);
        QCOMPARE(shownNames(dialog), (QStringList{"OCAMPO JUAN", "OCAÑA LUIS"}));
        QCOMPARE(presentations_->reads(), 2U);
    }

  private:
    static constexpr int kFillIn = 6000;  // more than the first piece and its next
    std::unique_ptr<TestDatabase> scratch_;
    std::unique_ptr<ley5127::lookup::KeptPresentationList> presentations_;
    std::unique_ptr<BackgroundReads> reads_;
    const ley5127::widgets::MessageBoxes boxes_;  // the program's own, for a dialog that shows none
};

QTEST_MAIN(FrmBuscaPresenTest)
#include "FrmBuscaPresenTest.moc"
