// The search dialog driven as a clerk uses it, on tables written by python3-dbf.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "LongPresentationList.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/RecordNavigator.h"
#include "lookup/frmBuscaPresen.h"
#include "moratorium/modUtiles.h"
#include "support/TestDatabase.h"
#include "widgets/MessageRecorder.h"

using ley5127::lookup::clsBuscaPresenta;
using ley5127::lookup::frmBuscaPresen;
using ley5127::testing::NameOrder;
using ley5127::testing::numberedName;
using ley5127::testing::TestDatabase;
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
    }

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
        frmBuscaPresen dialog(scratch_->db(), *presentations_, result, messages, nullptr);
        typeText(dialog, typed);
        QCOMPARE(shownNames(dialog), names);
        QVERIFY(messages.messages().isEmpty());
    }

    void clearingListsEveryNamedRowAfterTheFullLoad() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(scratch_->db(), *presentations_, result, boxes_, nullptr);
        QCOMPARE(dialog.dbgPresenta().model()->rowCount(), 7);  // the nameless one too
        typeText(dialog, "a");
        dialog.txtBusca().clear();
        QCOMPARE(shownNames(dialog), (QStringList{"ÁLVAREZ HNOS.", "MARÍA JUANA SRL", "NUÑEZ MARÍA",
                                                  "nuñez pedro", "OCAMPO JUAN", "O'HIGGINS S.A."}));
    }

    void seleccionarTakesTheCurrentRowOfTheFilteredList() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(scratch_->db(), *presentations_, result, boxes_, nullptr);
        dialog.show();
        typeText(dialog, "ñ");
        dialog.datPresenta().moveNext();
        QTest::mouseClick(&dialog.cmdSeleccionar(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(result.nPresen, 3);
        QCOMPARE(result.cApyNom, QString("nuñez pedro"));
    }

    void enterAndDoubleClickSelect() {
        clsBuscaPresenta byEnter;
        frmBuscaPresen first(scratch_->db(), *presentations_, byEnter, boxes_, nullptr);
        first.show();
        typeText(first, "hig");
        QTest::keyClick(&first.txtBusca(), Qt::Key_Return);
        QCOMPARE(byEnter.nPresen, 4);

        clsBuscaPresenta byDoubleClick;
        frmBuscaPresen second(scratch_->db(), *presentations_, byDoubleClick, boxes_, nullptr);
        second.show();
        QTableView& grid = second.dbgPresenta();
        const QRect cell = grid.visualRect(grid.model()->index(2, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(byDoubleClick.nPresen, 7);  // after the nameless row and ÁLVAREZ
    }

    void enterOnAFocusedButtonPressesIt() {
        clsBuscaPresenta selected;
        frmBuscaPresen first(scratch_->db(), *presentations_, selected, boxes_, nullptr);
        first.show();
        typeText(first, "hig");
        first.cmdSeleccionar().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&first.cmdSeleccionar(), Qt::Key_Return);
        QCOMPARE(first.result(), int(QDialog::Accepted));
        QCOMPARE(selected.nPresen, 4);

        clsBuscaPresenta closed;
        frmBuscaPresen second(scratch_->db(), *presentations_, closed, boxes_, nullptr);
        second.show();
        typeText(second, "hig");
        second.cmdCerrar().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&second.cmdCerrar(), Qt::Key_Return);
        QCOMPARE(second.result(), int(QDialog::Rejected));
        QCOMPARE(closed.nPresen, 0);
    }

    void seleccionarOnAnEmptyListAndCerrarHandBackNothing() {
        clsBuscaPresenta result;
        frmBuscaPresen dialog(scratch_->db(), *presentations_, result, boxes_, nullptr);
        dialog.show();
        typeText(dialog, "zz");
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
        MessageRecorder messages;
        clsBuscaPresenta result;
        frmBuscaPresen dialog(unlinked.db(), *presentations_, result, messages, nullptr);
        dialog.show();
        typeText(dialog, "a");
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
        frmBuscaPresen dialog(scratch_->db(), *presentations_, result, messages, nullptr);
        typeText(dialog, "ñ");
        ley5127::moratorium::BorroTabla(scratch_->db(), "t591Pres");
        typeText(dialog, "e");
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(shownNames(dialog), (QStringList{"NUÑEZ MARÍA", "nuñez pedro"}));
    }

    // A long list is read as the grid reaches its rows; the last button reads to the end.
    void aLongListIsReadAsTheGridScrolls() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, 2000);
        clsBuscaPresenta result;
        frmBuscaPresen dialog(office.db(), *presentations_, result, boxes_, nullptr);
        dialog.show();
        QTRY_VERIFY(!dialog.isLoading());
        QAbstractItemModel* model = dialog.dbgPresenta().model();
        QVERIFY(model->rowCount() < 2000);
        dialog.datPresenta().moveLast();
        QCOMPARE(model->rowCount(), 2000);
        dialog.Seleccionar();
        QCOMPARE(result.nPresen, 2000);
        QCOMPARE(result.cApyNom, ley5127::testing::numberedName(2000));
    }

    // A list that is not at hand shows its first rows under the busy pointer and fills in; the
    // presentation the clerk moved to stays current, and the finished list is the whole one.
    void aListNotAtHandFillsInAndKeepsTheClerksPlace() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kFillIn, NameOrder::Reversed);
        QTest::qWait(300);  // the file's times settle, so the list read from it is kept
        clsBuscaPresenta result;
        frmBuscaPresen dialog(office.db(), *presentations_, result, boxes_, nullptr);
        dialog.show();
        QVERIFY(dialog.isLoading());
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QAbstractItemModel* model = dialog.dbgPresenta().model();
        QVERIFY(model->index(0, 1).data().toString() != numberedName(1));  // a part of the list
        dialog.dbgPresenta().setCurrentIndex(model->index(3, 0));
        const QVariant chosen = model->index(3, 0).data();

        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 20000);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(model->index(dialog.dbgPresenta().currentIndex().row(), 0).data(), chosen);
        QCOMPARE(model->index(0, 1).data().toString(), numberedName(1));
        dialog.datPresenta().moveLast();
        QCOMPARE(model->rowCount(), kFillIn);
        QCOMPARE(presentations_->reads(), 1U);
        QVERIFY(presentations_->atHand(office.db()) != nullptr);  // kept for the next opening
    }

    // Typed while the list fills in, a search shows the rows read so far, then all it finds.
    void aSearchTypedWhileTheListFillsInFindsEveryName() {
        TestDatabase office;
        ley5127::testing::linkLongPresentationList(office, kFillIn, NameOrder::Reversed);
        clsBuscaPresenta result;
        frmBuscaPresen dialog(office.db(), *presentations_, result, boxes_, nullptr);
        dialog.show();
        QVERIFY(dialog.isLoading());
        typeText(dialog, "99");
        QStringList expected;
        for (int n = 1; n <= kFillIn; ++n) {
            if (numberedName(n).contains("99")) {
                expected << numberedName(n);
            }
        }
        QVERIFY(shownNames(dialog).size() < expected.size());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isLoading(), 20000);
        QCOMPARE(shownNames(dialog), expected);
    }

  private:
    static constexpr int kFillIn = 6000;  // more than the first piece and its next
    std::unique_ptr<TestDatabase> scratch_;
    std::unique_ptr<ley5127::lookup::KeptPresentationList> presentations_;
    const ley5127::widgets::MessageBoxes boxes_;  // the program's own, for a dialog that shows none
};

QTEST_MAIN(FrmBuscaPresenTest)
#include "FrmBuscaPresenTest.moc"
