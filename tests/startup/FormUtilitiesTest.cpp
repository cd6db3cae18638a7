/*
 * Checks the small helpers that windows share: selecting a field's text, centring a window, the
 * wait cursor, message boxes, error texts and a callback tied to painting. Where a rule has
 * several cases, inputs and expected results sit in a _data slot. Messages are checked through a
 * recorder that needs no answer and also through the real presenter, whose modal box is answered
 * by a handler registered beforehand. Focus, painting and timers depend on the event loop, so
 * those tests let it run before they judge the outcome.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "ModalDriver.h"
#include "common/RuntimeError.h"
#include "data/DbError.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormUtilities.h"
#include "widgets/MessageBoxes.h"
#include "widgets/MessageRecorder.h"
#include "widgets/WhenOnScreen.h"

using namespace ley5127::common;
using namespace ley5127::widgets;
using ley5127::data::DbError;

// Lets the pointer type travel through a QVariant, which addColumn and QFETCH rely on. The macro
// has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)

class FormUtilitiesTest : public QObject {
    Q_OBJECT

  private slots:
    void seleccionoTextoSelectsWholeContent_data();
    void seleccionoTextoSelectsWholeContent();
    void focusSelectsWholeContent_data();
    void focusSelectsWholeContent();
    void centroFormularioUsesOnlySizes_data();
    void centroFormularioUsesOnlySizes();
    void busyCursorRestoresAlsoOnError();
    void messageBoxKinds();
    void defaultPresenterShowsModalBoxWithOk();
    void commandErrorTexts_data();
    void commandErrorTexts();
    void whenOnScreenCallsOnceAfterThePaint();
};

void FormUtilitiesTest::seleccionoTextoSelectsWholeContent_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("expectedAfter");
    QTest::newRow("plain field") << QString() << QStringLiteral("C:/Ley5127") << QStringLiteral("D")
                                 << QStringLiteral("D");
    // The full field is the telling case: with nothing selected, six digits leave no room for a
    // seventh and the 9 would not get in.
    QTest::newRow("six-digit mask, full") << QStringLiteral("######") << QStringLiteral("123456")
                                          << QStringLiteral("9") << QStringLiteral("9");
    QTest::newRow("six-digit mask, part") << QStringLiteral("######") << QStringLiteral("42")
                                          << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("date mask") << QStringLiteral("##/##/####") << QStringLiteral("01022003")
                               << QStringLiteral("3") << QStringLiteral("3");
}

void FormUtilitiesTest::seleccionoTextoSelectsWholeContent() {
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, typedAfter);
    QFETCH(QString, expectedAfter);
    QLineEdit field;
    field.setInputMask(mask);
    field.show();
    QTest::keyClicks(&field, typed);

    SeleccionoTexto(field);
    QCOMPARE(field.selectionStart(), 0);
    // Compared with displayText because a masked field also shows its blanks: 42 under the
    // six-digit mask has to be selected over six positions.
    QCOMPARE(field.selectedText(), field.displayText());

    // Only the new keystroke is left; a mask keeps its separators, which do not count.
    QTest::keyClicks(&field, typedAfter);
    // In the date row text() is "3//" by now; without the slashes it is "3".
    QCOMPARE(field.text().remove(QLatin1Char('/')).trimmed(), expectedAfter);
}

void FormUtilitiesTest::focusSelectsWholeContent_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("tab") << false;
    QTest::newRow("mouse click") << true;
}

void FormUtilitiesTest::focusSelectsWholeContent() {
    QFETCH(bool, byMouse);
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* number = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(number);
    number->setInputMask(QStringLiteral("######"));
    number->setText(QStringLiteral("123456"));
    SeleccionoTextoAlRecibirFoco(*number);
    window.show();
    // Keyboard focus goes to the active window, so the test waits for that, then puts the focus in
    // the other field so that number gains it by the Tab or the click.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();

    if (byMouse) {
        QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(5, number->height() / 2));
        // Polled, because after a click the selection may come later than the press, which places
        // the cursor; after a Tab the text has to be selected by the time keyClick returns.
        QTRY_COMPARE(number->selectedText(), QStringLiteral("123456"));
    } else {
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(number->selectedText(), QStringLiteral("123456"));
    }
    // Two keys, since the second must add to the first: selecting again at each keystroke would
    // leave a single 7.
    QTest::keyClicks(number, QStringLiteral("77"));
    QCOMPARE(number->text(), QStringLiteral("77"));
}

void FormUtilitiesTest::centroFormularioUsesOnlySizes_data() {
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    // Half the difference of the sizes, cut towards zero: (449 - 418) / 2 is 15.5 and gives 15,
    // (289 - 153) / 2 gives 68.
    QTest::newRow("smaller, main window at the origin")
        << QRect(0, 0, 449, 289) << QSize(418, 153) << QPoint(15, 68);
    QTest::newRow("reference elsewhere on the screen")
        << QRect(300, 200, 449, 289) << QSize(418, 153) << QPoint(15, 68);
    // The result may be negative: (300 - 500) / 2 gives -100, and (200 - 301) / 2, which is -50.5,
    // gives -50 and not -51.
    QTest::newRow("larger than the reference")
        << QRect(0, 0, 300, 200) << QSize(500, 301) << QPoint(-100, -50);
}

void FormUtilitiesTest::centroFormularioUsesOnlySizes() {
    QFETCH(QRect, reference);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QWidget referencia;
    referencia.setGeometry(reference);
    QWidget ventana;
    ventana.resize(window);

    CentroFormulario(referencia, ventana);
    QCOMPARE(ventana.pos(), expected);
}

void FormUtilitiesTest::busyCursorRestoresAlsoOnError() {
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor busy;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    bool caught = false;
    try {
        BusyCursor busy;
        throw DbError(3078, QStringLiteral("no table"));
    } catch (const DbError&) {
        caught = true;
        // Stack unwinding destroys busy before the handler runs, so the cursor is already back
        // here and a message shown from a handler would not appear under the wait cursor.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    QVERIFY(caught);
}

void FormUtilitiesTest::messageBoxKinds() {
    MessageRecorder recorder;
    QWidget owner;
    recorder.showPlainMessage(&owner, QStringLiteral("plain"));
    recorder.showCriticalMessage(&owner, QStringLiteral("critical"));
    recorder.showBarcodeFailure(&owner);
    // The text given to this error is not shown: code 3078 yields a fixed sentence, the one in the
    // last expected entry.
    recorder.showCommandError(&owner, DbError(3078, QStringLiteral("no table")));

    const auto& shown = recorder.messages();
    QCOMPARE(shown.size(), 4);
    const QList<std::tuple<QString, QString, QMessageBox::Icon>> expected = {
        {QStringLiteral("DivadedazOza5127"), QStringLiteral("plain"), QMessageBox::NoIcon},
        {QStringLiteral("ARX"), QStringLiteral("critical"), QMessageBox::Critical},
        {QStringLiteral("Error"), QStringLiteral("Falla"), QMessageBox::Critical},
        {QStringLiteral("ARX"),
         QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127"),
         QMessageBox::Critical},
    };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].title, std::get<0>(expected[i]));
        QCOMPARE(shown[i].text, std::get<1>(expected[i]));
        QCOMPARE(shown[i].icon, std::get<2>(expected[i]));
        QCOMPARE(shown[i].parent, &owner);
    }
}

void FormUtilitiesTest::defaultPresenterShowsModalBoxWithOk() {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Registered before the call, since showCriticalMessage returns only when the box is closed,
    // which the click on Ok does.
    ley5127::testing::onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    const MessageBoxes boxes;
    boxes.showCriticalMessage(nullptr, QStringLiteral("Presentación Inexistente"));

    QCOMPARE(title, QStringLiteral("ARX"));
    QCOMPARE(text, QStringLiteral("Presentación Inexistente"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void FormUtilitiesTest::commandErrorTexts_data() {
    // The errors are held by pointer to the base class, because a std::exception stored by value
    // would be cut down to its base part and lose the code and description.
    QTest::addColumn<std::shared_ptr<std::exception>>("error");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing linked table")
        << std::shared_ptr<std::exception>(
               std::make_shared<DbError>(3078, QStringLiteral("No se encuentra la tabla")))
        << QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127");
    QTest::newRow("other engine error")
        << std::shared_ptr<std::exception>(
               std::make_shared<DbError>(3051, QStringLiteral("El archivo está dañado.")))
        << QStringLiteral("Error 3051 El archivo está dañado.");
    QTest::newRow("run-time error")
        << std::shared_ptr<std::exception>(
               std::make_shared<RuntimeError>(RuntimeError::divisionByZero()))
        << QStringLiteral("Error 11 ") + RuntimeError::divisionByZero().description();
    QTest::newRow("any other error")
        << std::shared_ptr<std::exception>(std::make_shared<std::runtime_error>("disco lleno"))
        << QStringLiteral("Error disco lleno");
}

void FormUtilitiesTest::commandErrorTexts() {
    QFETCH(std::shared_ptr<std::exception>, error);
    QFETCH(QString, expected);
    // The argument is a plain std::exception by its static type, so the text depends on the kind
    // found at run time. Engine errors other than 3078 and run-time errors give "Error", the
    // number and the description; the rest give "Error" and what(), with no number.
    QCOMPARE(commandErrorText(*error), expected);
}

// Once the window is painted on the screen, and once only; a window never shown, at the latest.
void FormUtilitiesTest::whenOnScreenCallsOnceAfterThePaint() {
    struct PaintedWindow : QWidget {
        void paintEvent(QPaintEvent*) override { ++paints; }
        int paints = 0;
    };
    PaintedWindow shown;
    shown.show();
    // -1 means not called yet; 0 would mean called before the first paint.
    int paintsSeen = -1;
    int calls = 0;
    whenOnScreen(shown, std::chrono::seconds(30), [&] {
        paintsSeen = shown.paints;
        ++calls;
    });
    // Even with show() already done, the callback must not run inside whenOnScreen itself.
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QVERIFY(paintsSeen > 0);
    // Runs the event loop a little longer, so that a second call would have a chance to show.
    QTest::qWait(100);
    QCOMPARE(calls, 1);

    QWidget hidden;
    bool calledAtTheLatest = false;
    // This window is not shown, so no paint can come and the 50 ms limit alone brings the call.
    whenOnScreen(hidden, std::chrono::milliseconds(50), [&] { calledAtTheLatest = true; });
    QTRY_VERIFY(calledAtTheLatest);
}

QTEST_MAIN(FormUtilitiesTest)
#include "FormUtilitiesTest.moc"
