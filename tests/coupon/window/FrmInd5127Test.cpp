// The coupon window driven as a clerk uses it, on moratorium tables written by python3-dbf.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "coupon/FrmInd5127.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/core/ValidoCuota.h"
#include "coupon/output/PrinterCouponDevice.h"
#include "data/Recordset.h"
#include "lookup/KeptPresentationList.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"
#include "startup/ModalDriver.h"
#include "support/CouponProgram.h"
#include "support/RecordingDevice.h"
#include "support/TestReads.h"
#include "support/WindowChild.h"
#include "widgets/MessageRecorder.h"

using ley5127::coupon::FrmInd5127;
using ley5127::coupon::output::CouponOutput;
using ley5127::coupon::output::Destino;
using ley5127::coupon::testing::CouponProgram;
using ley5127::coupon::testing::RecordingDevice;
using ley5127::widgets::MessageBoxRequest;
using ley5127::widgets::MessageRecorder;
using namespace ley5127::coupon::testing;

namespace {

const QString kUbicacion = QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127");
// The label a printed copy carries to tell whose it is. A plain preview carries neither of the
// two, while booklet pages do carry them.
const QString kFirstCopy = QStringLiteral("P/A.R.X.");
const QString kSecondCopy = QStringLiteral("P/Contribuyente");
// What would start another command or change its numbers while one reads.
const char* const kCommands[] = {"CmdVistaPrevia", "CmdImprime", "CmdTalonario", "CmdNew",
                                 "cmdSeleccionar", "MskPresen",  "MskCuota"};

// Reduces the messages to their texts, so that one comparison checks their number, order and
// wording, and a failure can show the texts that did appear.
QStringList texts(const QList<MessageBoxRequest>& messages) {
    QStringList shown;
    for (const MessageBoxRequest& message : messages) {
        shown << message.text;
    }
    return shown;
}

// The window over a program folder, with its messages and copies recorded.
class CouponWindow {
  public:
    // Opens the window ready for typing: shown, its start-up reads finished and active. The
    // recorders and the reads are passed to it here, which works because they are declared before
    // window_ and so already exist.
    CouponWindow(ley5127::data::Database& db, const QString& programFolder,
                 ley5127::coupon::core::AlteracionImagen alteracion = {})
        : reads(ley5127::reads::BackgroundReads::sharing(db)),
          window_(db, nullptr, output(programFolder, std::move(alteracion)), messages,
                  presentations, *reads) {
        window_.show();
        waitForReads();  // the location start-up
        // A QVERIFY here would only return from the constructor and let the test carry on with an
        // inactive window, where the focus checks mean nothing. qFatal ends the run instead.
        if (!QTest::qWaitForWindowActive(&window_)) {
            qFatal("the coupon window did not become active");
        }
    }

    FrmInd5127& window() { return window_; }
    QLineEdit& entry(const char* name) { return child<QLineEdit>(name); }
    QPushButton& button(const char* name) { return child<QPushButton>(name); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // Types over a box's content, as the clerk does after tabbing into it; "" leaves it empty.
    void type(const char* box, const QString& digits) {
        QLineEdit& field = entry(box);
        field.setFocus(Qt::TabFocusReason);  // selects the whole content
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, digits);
    }

    // Runs a whole command from numbers to finished read. When it returns, the copies and messages
    // of that command can be checked at once.
    void coupon(const QString& presentation, const QString& instalment, const char* command) {
        type("MskPresen", presentation);
        type("MskCuota", instalment);
        click(command);
    }

    // Clicks a button and waits for the read it starts, as the clerk waits for the coupon.
    void click(const char* name) {
        QTest::mouseClick(&button(name), Qt::LeftButton);
        waitForReads();
    }
    void waitForReads() { ley5127::testing::waitForReads(*reads); }
    // An instalment coupon's numbers typed and command pressed while the reads' thread is held
    // at gate, so that its read waits.
    void pressWhileReadsWait(const char* command, const ley5127::testing::Gate& gate) {
        // The numbers are typed before the reads are held, and nothing waits after the click,
        // because the read cannot end while the gate is shut. The test has to open the gate and
        // then call waitForReads itself.
        type("MskPresen", QString::number(kTypeOnePlan));
        type("MskCuota", "2");
        ley5127::testing::holdReadsAt(*reads, gate);
        QTest::mouseClick(&button(command), Qt::LeftButton);
    }

    bool enabled(const char* name) { return child<QWidget>(name).isEnabled(); }

    // "&Talonario" and one of its two choices of copies.
    void booklet(const char* choice) {
        // The action is triggered directly, without opening the button's menu, and the reads it
        // starts are waited for as in click.
        ley5127::testing::windowChild<QAction>(window_, choice).trigger();
        waitForReads();
    }

    MessageRecorder messages;  // before the window: its start-up may show a message
    RecordingDevice device;
    ley5127::lookup::KeptPresentationList presentations;
    std::unique_ptr<ley5127::reads::BackgroundReads> reads;

  private:
    template <typename Widget>
    Widget& child(const char* name) {
        return ley5127::testing::windowChild<Widget>(window_, name);
    }

    // Called while window_ is being initialised, so it may use only members declared before it,
    // here device. An empty alteracion is the default; a test passes a function to change the
    // symbols' pictures.
    CouponOutput output(const QString& programFolder,
                        ley5127::coupon::core::AlteracionImagen alteracion) {
        CouponOutput made(programFolder, device);
        made.setAlteracionImagen(std::move(alteracion));
        return made;
    }

    // Declared last, so that it is built after the recorders, the presentation list and the reads
    // it is given, and destroyed before them.
    FrmInd5127 window_;
};

}  // namespace

// Each test drives a window of its own over one program folder and database that most of them
// share. What a command writes there outlives the test, so tests that expect an empty Manchas
// table delete its rows first.
class FrmInd5127Test : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { program_ = std::make_unique<CouponProgram>(); }
    // Runs after each test function and each data row, also when a failed check returned early, so
    // no window is carried over to the next one.
    void cleanup() { window_.reset(); }

    void checksBeforeACoupon_data();
    void checksBeforeACoupon();
    void printSendsBothCopiesAndLocksTheEntriesUntilNuevo();
    void previewSendsOneCopyAndLocksNothing();
    void failureInTheSecondCopyLeavesTheFirstPrintedAndTheEntriesLocked();
    void searchFillsThePresentationEvenWhenLocked();
    void searchClosedWithoutAChoice();
    void enterMovesOnLikeTabAndEscapeCloses();
    void enterOnAFocusedButtonPressesIt();
    void tablesNotLinked();
    void layoutFileMissing();
    void previewInTheReportLayersPreview();
    void closingReleasesTheCoupon();
    void booklet_data();
    void booklet();
    void bookletCancelledWhilePrepared();
    void commandsWaitWhileTheCouponIsRead();
    void cancelledCouponShowsAndKeepsNothing();
    void closingWhileTheCouponIsReadEndsIt();
    void damagedSymbolIsRefusedAndNothingIsKept();
    void accessKeysStayDistinct();

  private:
    CouponWindow& openWindow() {
        // Without this the new window would be built while the old one still stood, since the
        // assignment drops the old one only after make_unique has returned.
        window_.reset();  // one window at a time
        window_ = std::make_unique<CouponWindow>(program_->db(), program_->folder());
        return *window_;
    }

    std::unique_ptr<CouponProgram> program_;
    // Declared after program_, so it goes first and never outlives the database it reads.
    std::unique_ptr<CouponWindow> window_;
};

// An empty message means that the coupon must go through. An empty focus means that the focus is
// not checked. The last column is the instalment box as displayed, with an underscore for each
// unfilled place of its three.
void FrmInd5127Test::checksBeforeACoupon_data() {
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<QString>("instalment");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<QString>("instalmentShown");

    const QByteArray preview("CmdVistaPrevia");
    const QByteArray print("CmdImprime");
    const QByteArray presentationBox("MskPresen");
    const QByteArray instalmentBox("MskCuota");
    const QString one = QString::number(kTypeOnePlan);
    const QString two = QString::number(kTypeTwoPlan);
    const QString cash = QString::number(kCashPlan);
    using ley5127::coupon::core::kCuotaDebeSerCero;
    using ley5127::coupon::core::kCuotaInexistente;
    using ley5127::coupon::core::kCuotaMayorQueUno;
    using ley5127::coupon::core::kPresentacionInexistente;
    using ley5127::coupon::core::kPresentacionNoValida;

    QTest::newRow("no presentation")
        << ""
        << "1" << preview << kPresentacionNoValida << presentationBox << "1__";
    // A typed 0 is refused with the same message as an empty box.
    QTest::newRow("presentation 0, printing")
        << "0"
        << "1" << print << kPresentacionNoValida << presentationBox << "1__";
    QTest::newRow("missing presentation")
        << "999"
        << "1" << preview << kPresentacionInexistente << presentationBox << "1__";
    // A plan paid at once takes instalment 0 only, as this row and the next show. Although the
    // instalment is what is wrong, the focus goes to the presentation box.
    QTest::newRow("one payment, instalment 3")
        << cash << "3" << preview << kCuotaDebeSerCero << presentationBox << "3__";
    QTest::newRow("one payment, instalment 0")
        << cash << "0" << preview << QString() << QByteArray() << "0__";
    // The box left empty turns into 0, hence "0__", and a type 1 plan refuses 0. The rows that
    // follow take the same plan through a typed 0, a valid 1 and a number past its end.
    QTest::newRow("type 1, instalment box empty")
        << one << "" << preview << kCuotaMayorQueUno << presentationBox << "0__";
    QTest::newRow("type 1, instalment 0, printing")
        << one << "0" << print << kCuotaMayorQueUno << presentationBox << "0__";
    QTest::newRow("type 1, instalment 1")
        << one << "1" << preview << QString() << QByteArray() << "1__";
    // An instalment the plan does not have sends the focus to the instalment box, unlike the rules
    // on 0 above, which send it to the presentation.
    QTest::newRow("type 1, instalment 7 of 3")
        << one << "7" << preview << kCuotaInexistente << instalmentBox << "7__";
    // Type 2 accepts instalment 0, which type 1 refuses, so 0, 1 and 2 exist for this plan and 3
    // is the first missing one.
    QTest::newRow("type 2, instalment 0")
        << two << "0" << preview << QString() << QByteArray() << "0__";
    QTest::newRow("type 2, instalment 2, printing")
        << two << "2" << print << QString() << QByteArray() << "2__";
    // Leading zeros stay on display as typed while the number is still taken as 3.
    QTest::newRow("type 2, instalment 3 of 2")
        << two << "003" << preview << kCuotaInexistente << instalmentBox << "003";
    // Without a payment code or a taxpayer type no rule rejects instalment 0, and the coupon
    // pays one instalment.
    QTest::newRow("no payment code, instalment 0")
        << QString::number(kNoPaymentCode) << "0" << preview << QString() << QByteArray() << "0__";
    QTest::newRow("financed, no taxpayer type, instalment 0")
        << QString::number(kNoTaxpayerType) << "0" << preview << QString() << QByteArray() << "0__";
    // This fails in the query, not in a check of the entries, so the message is a numbered error
    // and no focus is expected.
    QTest::newRow("locality missing: the coupon query finds no row")
        << QString::number(kUnknownLocality) << "0" << preview
        << "Error 3021 No hay un registro activo." << QByteArray() << "0__";
    // With no rule on 0 to stop them, these two plans still have their instalment looked up, and a
    // missing one is reported as for the others.
    QTest::newRow("no payment code, missing instalment")
        << QString::number(kNoPaymentCode) << "2" << preview << kCuotaInexistente << instalmentBox
        << "2__";
    QTest::newRow("financed, no taxpayer type, missing instalment")
        << QString::number(kNoTaxpayerType) << "4" << preview << kCuotaInexistente << instalmentBox
        << "4__";
}

// Types one row's numbers, presses its command and follows one of two paths: a coupon that went
// through, or a refusal with one message and no copies.
void FrmInd5127Test::checksBeforeACoupon() {
    QFETCH(QString, presentation);
    QFETCH(QString, instalment);
    QFETCH(QByteArray, command);
    QFETCH(QString, message);
    QFETCH(QByteArray, focus);
    QFETCH(QString, instalmentShown);
    CouponWindow& window = openWindow();

    window.coupon(presentation, instalment, command.constData());
    // Checked on both paths, since the box is completed on leaving it, whether or not the coupon
    // is then accepted.
    QCOMPARE(window.entry("MskCuota").displayText(), instalmentShown);
    if (message.isEmpty()) {
        QCOMPARE(texts(window.messages.messages()), QStringList());
        // Printing sends two copies, a preview one.
        QCOMPARE(window.device.copies.size(), command == "CmdImprime" ? 2 : 1);
        return;
    }
    // Comparing the whole list also proves that no second message followed the first, and makes
    // the index 0 below valid.
    QCOMPARE(texts(window.messages.messages()), QStringList{message});
    QCOMPARE(window.messages.messages()[0].title, QString("ARX"));
    QCOMPARE(window.messages.messages()[0].icon, QMessageBox::Critical);
    if (!focus.isEmpty()) {
        QCOMPARE(window.focus(), &window.entry(focus.constData()));
    }
    QVERIFY(window.device.copies.isEmpty());
    // A rejected check leaves the window as it was, also for a print.
    QVERIFY(window.enabled("CmdImprime") && window.enabled("CmdVistaPrevia"));
    QVERIFY(window.enabled("MskPresen") && window.enabled("MskCuota"));
}

void FrmInd5127Test::printSendsBothCopiesAndLocksTheEntriesUntilNuevo() {
    CouponWindow& window = openWindow();
    window.coupon(QString::number(kTypeOnePlan), "2", "CmdImprime");

    QVERIFY(window.messages.messages().isEmpty());
    QCOMPARE(window.device.copies.size(), 2);
    // Each copy is turned into a PDF and read back, so the labels are checked as they come out on
    // the page.
    const QStringList first = pageTexts(window.device.copies[0].document);
    const QStringList second = pageTexts(window.device.copies[1].document);
    QCOMPARE(first.size(), 1);
    QCOMPARE(second.size(), 1);
    // Each copy must lack the other's label too, otherwise a page showing both would pass.
    QVERIFY(first[0].contains(kFirstCopy) && !first[0].contains(kSecondCopy));
    QVERIFY(second[0].contains(kSecondCopy) && !second[0].contains(kFirstCopy));
    for (const auto& copy : window.device.copies) {
        QCOMPARE(copy.destino, Destino::Impresora);
    }
    // The job title is the common caption followed by the label of that copy.
    QCOMPARE(window.device.copies[0].jobTitle, "Anticipo - Cuota Ley 5127 " + kFirstCopy);
    QCOMPARE(window.device.copies[1].jobTitle, "Anticipo - Cuota Ley 5127 " + kSecondCopy);
    // The last copy's barcodes are the one row of Manchas, and "mancha.bmp" is its picture.
    QCOMPARE(program_->manchasRows(), 1);
    // The stored picture and the file must agree byte for byte, so a table row and a file left by
    // different coupons would fail here.
    const auto kept =
        program_->db().openRecordset(QStringLiteral("SELECT barra, mancha FROM Manchas"),
                                     ley5127::data::RecordsetKind::Snapshot);
    QFile mancha(program_->path("mancha.bmp"));
    QVERIFY(mancha.open(QIODevice::ReadOnly));
    QCOMPARE(mancha.readAll(), kept->field("mancha").toByteArray());
    QCOMPARE(kept->field("barra").toString().size(), 26);

    // After a print the entries and both coupon commands are shut, which keeps the same coupon
    // from being sent again by a second click.
    for (const char* locked : {"MskPresen", "MskCuota", "CmdImprime", "CmdVistaPrevia"}) {
        QVERIFY2(!window.enabled(locked), locked);
    }
    // The way on has to stay open: starting anew, leaving, searching and the path box.
    for (const char* open : {"CmdNew", "CmdSalir", "cmdSeleccionar", "TxtCamino"}) {
        QVERIFY2(window.enabled(open), open);
    }

    window.click("CmdNew");
    for (const char* unlocked : {"MskPresen", "MskCuota", "CmdImprime", "CmdVistaPrevia"}) {
        QVERIFY2(window.enabled(unlocked), unlocked);
    }
    // Underscores alone show that the boxes are empty, not filled with 0: six places for the
    // presentation, three for the instalment and a whole date.
    QCOMPARE(window.entry("MskPresen").displayText(), QString("______"));
    QCOMPARE(window.entry("MskCuota").displayText(), QString("___"));
    QCOMPARE(window.entry("mskFecha").displayText(), QString("__/__/____"));
    QVERIFY(!window.enabled("mskFecha"));
    QCOMPARE(window.focus(), &window.entry("MskPresen"));
}

// Checks the preview against the print: one copy without a label, the pointer put back and the
// entries left open for another command.
void FrmInd5127Test::previewSendsOneCopyAndLocksNothing() {
    CouponWindow& window = openWindow();
    window.coupon(QString::number(kTypeTwoPlan), "", "CmdVistaPrevia");

    // The empty box is instalment 0: the down payment of a type-2 plan.
    QVERIFY(window.messages.messages().isEmpty());
    QCOMPARE(window.entry("MskCuota").displayText(), QString("0__"));
    QCOMPARE(window.device.copies.size(), 1);
    const RecordingDevice::Copy& copy = window.device.copies[0];
    QCOMPARE(copy.destino, Destino::VistaPrevia);
    // The pointer was noted inside the preview call, as it is back to an arrow by the time the
    // command ends.
    QCOMPARE(copy.ownerPointer, Qt::WaitCursor);
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
    // value(0) gives an empty string if the document has no page, so the search for the name below
    // fails instead of reading past the end.
    const QString page = pageTexts(copy.document).value(0);
    QVERIFY(!page.contains(kFirstCopy) && !page.contains(kSecondCopy));
    QVERIFY(page.contains("D'ANGELO HNOS. S.R.L."));

    for (const char* open : {"MskPresen", "MskCuota", "CmdImprime", "CmdVistaPrevia"}) {
        QVERIFY2(window.enabled(open), open);
    }
    // The same numbers preview again, then print.
    window.click("CmdVistaPrevia");
    window.click("CmdImprime");
    // Two previews of one copy each and a print of two make four; index 3 is the second printed
    // copy.
    QCOMPARE(window.device.copies.size(), 4);
    QCOMPARE(window.device.copies[3].destino, Destino::Impresora);
    QVERIFY(window.messages.messages().isEmpty());
}

void FrmInd5127Test::failureInTheSecondCopyLeavesTheFirstPrintedAndTheEntriesLocked() {
    CouponWindow& window = openWindow();
    // The first copy is number 1 and is stored. The second finds one copy stored, 1 + 1 = 2, and
    // throws, so one copy remains.
    window.device.failingCopy = 2;
    window.coupon(QString::number(kTypeOnePlan), "3", "CmdImprime");

    QCOMPARE(texts(window.messages.messages()), QStringList{"Error 482 Error de impresora"});
    QCOMPARE(window.messages.messages()[0].title, QString("ARX"));
    QCOMPARE(window.device.copies.size(), 1);
    QVERIFY(pageTexts(window.device.copies[0].document).value(0).contains(kFirstCopy));
    // The first copy has already gone out, so the entries stay locked although the command ended
    // in an error.
    QVERIFY(!window.enabled("CmdImprime") && !window.enabled("MskPresen"));
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
}

// The search writes its choice into the presentation box even while that box is disabled after a
// print.
void FrmInd5127Test::searchFillsThePresentationEvenWhenLocked() {
    CouponWindow& window = openWindow();
    window.coupon(QString::number(kTypeOnePlan), "1", "CmdImprime");
    QVERIFY(!window.enabled("MskPresen"));

    // The handler has to be in place before the button is clicked, because the search dialog is
    // modal and holds up the test's own code until it closes.
    ley5127::testing::onNextModal([&window](QWidget* dialog) {
        window.waitForReads();  // the search list, read on the reads' thread
        // ANGELO is part of the taxpayer's name on the type 2 plan, so the search leads to that
        // presentation.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtBusca")), "ANGELO");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdSeleccionar")),
                          Qt::LeftButton);
    });
    window.click("cmdSeleccionar");
    // The plan's number fills four of the six places, hence the two underscores after it.
    QCOMPARE(window.entry("MskPresen").displayText(), QString("%1__").arg(kTypeTwoPlan));
    QVERIFY(!window.enabled("MskPresen"));

    window.click("CmdNew");
    QCOMPARE(window.entry("MskPresen").displayText(), QString("______"));
}

// Closing the search without choosing replaces the typed presentation with 0. The preview pressed
// afterwards has to be refused, which shows that the earlier number is really gone.
void FrmInd5127Test::searchClosedWithoutAChoice() {
    CouponWindow& window = openWindow();
    window.type("MskPresen", QString::number(kTypeOnePlan));
    ley5127::testing::onNextModal([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCerrar")),
                          Qt::LeftButton);
    });
    window.click("cmdSeleccionar");
    QCOMPARE(window.entry("MskPresen").displayText(), QString("0_____"));

    window.window().activateWindow();  // nothing else gives it back without a window manager
    QVERIFY(QTest::qWaitForWindowActive(&window.window()));
    // Only the instalment is typed, so the presentation keeps the 0 left by the search.
    window.type("MskCuota", "1");
    window.click("CmdVistaPrevia");
    QCOMPARE(texts(window.messages.messages()),
             QStringList{ley5127::coupon::core::kPresentacionNoValida});
    QVERIFY(window.device.copies.isEmpty());
}

void FrmInd5127Test::enterMovesOnLikeTabAndEscapeCloses() {
    CouponWindow& window = openWindow();
    QCOMPARE(window.focus(), &window.entry("MskPresen"));
    QTest::keyClicks(&window.entry("MskPresen"), "1234");
    QTest::keyClick(&window.entry("MskPresen"), Qt::Key_Return);
    // The focus may move only once pending events have run, so this keeps trying until it arrives
    // or time runs out.
    QTRY_COMPARE(window.focus(), &window.entry("MskCuota"));
    QCOMPARE(window.entry("MskPresen").displayText(), QString("1234__"));

    // Leaving the instalment box empty puts 0 in it.
    QTest::keyClick(&window.entry("MskCuota"), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(window.focus(), &window.button("CmdVistaPrevia"));
    QCOMPARE(window.entry("MskCuota").displayText(), QString("0__"));
    QVERIFY(window.device.copies.isEmpty());  // Enter pressed no command

    // Esc is sent to the focused button, not to the window, so this also shows that it closes the
    // window from there.
    QTest::keyClick(window.focus(), Qt::Key_Escape);
    QVERIFY(!window.window().isVisible());
}

// On a button Enter presses it, where in a box it only moves on. Return and the keypad's Enter are
// both tried, and the four buttons run in the order of a clerk's work.
void FrmInd5127Test::enterOnAFocusedButtonPressesIt() {
    CouponWindow& window = openWindow();
    // Presentation, Enter, instalment, Enter, Enter: the preview.
    QTest::keyClicks(&window.entry("MskPresen"), QString::number(kTypeOnePlan));
    QTest::keyClick(&window.entry("MskPresen"), Qt::Key_Return);
    QTRY_COMPARE(window.focus(), &window.entry("MskCuota"));
    QTest::keyClicks(&window.entry("MskCuota"), "2");
    QTest::keyClick(&window.entry("MskCuota"), Qt::Key_Return);
    QTRY_COMPARE(window.focus(), &window.button("CmdVistaPrevia"));
    QTest::keyClick(window.focus(), Qt::Key_Return);
    window.waitForReads();
    QCOMPARE(window.device.copies.size(), 1);
    QCOMPARE(window.device.copies[0].destino, Destino::VistaPrevia);

    window.button("CmdImprime").setFocus();
    QTest::keyClick(&window.button("CmdImprime"), Qt::Key_Enter, Qt::KeypadModifier);
    window.waitForReads();
    // One preview and the two printed copies.
    QCOMPARE(window.device.copies.size(), 3);
    QVERIFY(!window.enabled("MskPresen"));

    window.button("CmdNew").setFocus();
    QTest::keyClick(&window.button("CmdNew"), Qt::Key_Return);
    // Needs no wait for reads: the entries are open again as soon as the key has been handled.
    QVERIFY(window.enabled("MskPresen"));
    QCOMPARE(window.entry("MskPresen").displayText(), QString("______"));

    window.button("CmdSalir").setFocus();
    QTest::keyClick(&window.button("CmdSalir"), Qt::Key_Return);
    QVERIFY(!window.window().isVisible());
    QVERIFY(window.messages.messages().isEmpty());
}

// Both commands must stop at the missing tables with the message about the system's location and
// leave the window usable.
void FrmInd5127Test::tablesNotLinked() {
    // Declared before the window, which uses its database and so has to be destroyed first.
    ley5127::testing::TestDatabase unlinked;
    // The layout is put in place so that the tables are all that is wanting, and the error cannot
    // come from a missing file.
    QFile::copy(program_->layoutPath(), unlinked.path("SI404Arx.rpt"));
    CouponWindow window(unlinked.db(), unlinked.folder());
    window.messages.clear();  // the start-up's own location message

    window.coupon(QString::number(kTypeOnePlan), "1", "CmdVistaPrevia");
    window.click("CmdImprime");
    QCOMPARE(texts(window.messages.messages()), (QStringList{kUbicacion, kUbicacion}));
    QVERIFY(window.device.copies.isEmpty());
    QVERIFY(window.enabled("CmdImprime"));  // the check failed before the entries were locked
}

void FrmInd5127Test::layoutFileMissing() {
    // Has a program folder of its own, because the layout file is deleted and the shared folder
    // must keep its copy for the other tests.
    CouponProgram program;
    QVERIFY(QFile::remove(program.layoutPath()));
    CouponWindow window(program.db(), program.folder());

    window.coupon(QString::number(kTypeOnePlan), "2", "CmdVistaPrevia");
    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    QCOMPARE(texts(window.messages.messages()),
             QStringList{"Error 53 No se encontró el archivo " +
                         QDir::toNativeSeparators(program.layoutPath())});
    QVERIFY(window.device.copies.isEmpty());
    QCOMPARE(program.manchasRows(), 0);  // nothing was made of a coupon that cannot print
}

// Uses the real device and preview window in place of the recorder, to check that a coupon reaches
// the screen as a one-page document with its caption.
void FrmInd5127Test::previewInTheReportLayersPreview() {
    MessageRecorder messages;
    ley5127::report::preview::ProgramPrinter printer;
    ley5127::coupon::output::PrinterCouponDevice device(
        ley5127::report::preview::systemPreviewHooks(), messages, printer);
    ley5127::lookup::KeptPresentationList presentations;
    const auto reads = ley5127::reads::BackgroundReads::sharing(program_->db());
    FrmInd5127 window(program_->db(), nullptr, CouponOutput(program_->folder(), device), messages,
                      presentations, *reads);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The numbers are set directly, without typing or moving the focus.
    window.findChild<QLineEdit*>("MskPresen")->setText(QString::number(kTypeOnePlan));
    window.findChild<QLineEdit*>("MskCuota")->setText("2");

    int pages = 0;
    QString caption;
    // If another kind of dialog came up, the cast gives null, pages stays 0 and the comparison
    // below fails. The dialog is closed in either case, so the test does not hang on it.
    ley5127::testing::onNextModal([&](QWidget* dialog) {
        auto* preview = qobject_cast<ley5127::report::preview::ReportPreview*>(dialog);
        if (preview != nullptr) {
            pages = preview->document().pageCount();
            caption = preview->windowTitle();
        }
        dialog->close();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("CmdVistaPrevia"), Qt::LeftButton);
    ley5127::testing::waitForReads(*reads);
    QCOMPARE(pages, 1);
    QCOMPARE(caption, QString("Anticipo - Cuota Ley 5127"));
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(window.isVisible());
}

void FrmInd5127Test::closingReleasesTheCoupon() {
    CouponWindow& window = openWindow();
    window.coupon(QString::number(kTypeOnePlan), "2", "CmdVistaPrevia");
    // The row must be there before closing, or its absence afterwards would prove nothing.
    QCOMPARE(window.window().cupon().cuota.pageRows.rowCount(), 1);
    window.click("CmdSalir");
    QVERIFY(!window.window().isVisible());
    // Closing only hides the window here; the object still belongs to window_, so its coupon can
    // be examined.
    QVERIFY(window.window().cupon().cuota.pageRows.isEmpty());
}

// The copies column lists the label expected on each page, in order. An empty list means that no
// booklet may be shown.
void FrmInd5127Test::booklet_data() {
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<QString>("instalment");
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("copies");

    const QByteArray both("TalonarioAmbas");
    const QByteArray taxpayer("TalonarioContribuyente");
    const QString two = QString::number(kTypeTwoPlan);
    QTest::newRow("missing presentation")
        << "999"
        << "0" << both << ley5127::coupon::core::kPresentacionInexistente << QStringList();
    QTest::newRow("missing instalment")
        << two << "7" << both << ley5127::coupon::core::kCuotaInexistente << QStringList();
    // The empty box counts as instalment 0, so the booklet covers 0, 1 and 2. With two copies of
    // each that makes six pages, both labels of one instalment before the next.
    QTest::newRow("down payment on, both copies")
        << two << "" << both << QString()
        << QStringList{kFirstCopy, kSecondCopy, kFirstCopy, kSecondCopy, kFirstCopy, kSecondCopy};
    // Starting at 1 leaves instalments 1 and 2, one page each for the single copy chosen.
    QTest::newRow("instalment 1 on, the taxpayer's copy")
        << two << "1" << taxpayer << QString() << QStringList{kSecondCopy, kSecondCopy};
    // The booklet starts at 1 and breaks at 2. The message names the failing instalment, and the
    // page for instalment 1 is not shown either.
    QTest::newRow("instalment 2 of 3 fails")
        << QString::number(kUndatedInstalment) << "1" << both
        << "Cuota 2: Error 94 Uso no válido de Null" << QStringList();
}

void FrmInd5127Test::booklet() {
    QFETCH(QString, presentation);
    QFETCH(QString, instalment);
    QFETCH(QByteArray, choice);
    QFETCH(QString, message);
    QFETCH(QStringList, copies);
    CouponWindow& window = openWindow();
    window.type("MskPresen", presentation);
    window.type("MskCuota", instalment);
    window.booklet(choice.constData());

    // A row without a message expects an empty list, not a list holding one empty text.
    QCOMPARE(texts(window.messages.messages()),
             message.isEmpty() ? QStringList() : QStringList{message});
    if (copies.isEmpty()) {
        QVERIFY(window.device.copies.isEmpty());
        return;
    }
    // All the pages come in one document and one preview, not one per instalment.
    QCOMPARE(window.device.copies.size(), 1);
    QCOMPARE(window.device.copies[0].destino, Destino::VistaPrevia);
    const QStringList pages = pageTexts(window.device.copies[0].document);
    // A mismatch returns here, which keeps copies[i] in range in the loop.
    QCOMPARE(pages.size(), copies.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString& other = copies[i] == kFirstCopy ? kSecondCopy : kFirstCopy;
        QVERIFY2(pages[i].contains(copies[i]) && !pages[i].contains(other), qPrintable(pages[i]));
    }
    // Nothing is locked: the booklet is printed from its preview.
    QVERIFY(window.enabled("CmdImprime") && window.enabled("MskPresen"));
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
}

void FrmInd5127Test::bookletCancelledWhilePrepared() {
    CouponWindow& window = openWindow();
    // Starts from an empty table, so that the 0 rows at the end show that this booklet stored
    // nothing.
    program_->db().execute("DELETE FROM Manchas");
    window.type("MskPresen", QString::number(kTypeOnePlan));
    window.type("MskCuota", "1");
    // Cancelled as soon as the coupons read are being made.
    bool shown = false;
    // The progress dialog shows only while booklet() is waiting, when the test's own code is held
    // up. A timer firing every millisecond gets in from the event loop and cancels it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window.window(), [&] {
        auto* progress = window.window().findChild<QProgressDialog*>("ProgresoTalonario");
        if (progress != nullptr && progress->isVisible()) {
            shown = true;
            progress->cancel();
            // One cancel is enough; the timer must not go on to cancel again.
            watch.stop();
        }
    });
    watch.start(1);
    window.booklet("TalonarioAmbas");
    // Without this the test could pass for the wrong reason, with the dialog never seen and so
    // nothing cancelled.
    QVERIFY(shown);
    QVERIFY(window.messages.messages().isEmpty());
    QVERIFY(window.device.copies.isEmpty());
    QCOMPARE(program_->manchasRows(), 0);
}

// While a read is held, the commands and entries that could disturb it are disabled. They open
// again when it ends.
void FrmInd5127Test::commandsWaitWhileTheCouponIsRead() {
    CouponWindow& window = openWindow();
    ley5127::testing::Gate gate;
    window.pressWhileReadsWait("CmdVistaPrevia", gate);
    for (const char* control : kCommands) {
        QVERIFY2(!window.enabled(control), control);
    }
    QTest::mouseClick(&window.button("CmdImprime"), Qt::LeftButton);  // starts nothing
    gate.open();
    window.waitForReads();

    // Had the print been accepted, its two copies would be here as well.
    QCOMPARE(window.device.copies.size(), 1);
    QCOMPARE(window.device.copies[0].destino, Destino::VistaPrevia);
    for (const char* control : kCommands) {
        QVERIFY2(window.enabled(control), control);
    }
    QVERIFY(window.messages.messages().isEmpty());
}

void FrmInd5127Test::cancelledCouponShowsAndKeepsNothing() {
    CouponWindow& window = openWindow();
    // Empties the table first, so that the count of 0 at the end belongs to this cancelled print.
    program_->db().execute("DELETE FROM Manchas");
    ley5127::testing::Gate gate;
    window.pressWhileReadsWait("CmdImprime", gate);

    // After a moment the read says what it waits for, and Esc cancels it.
    QProgressDialog* progress = nullptr;
    // The dialog comes up after a delay, so it is looked up afresh on each try, and a null pointer
    // only means trying again.
    QTRY_VERIFY((progress = window.window().findChild<QProgressDialog*>("ProgresoLectura")) &&
                progress->isVisible());
    QTest::keyClick(progress, Qt::Key_Escape);
    // Checked with the gate still shut: cancelling frees the window at once, without waiting for
    // the read to end.
    for (const char* control : kCommands) {
        QVERIFY2(window.enabled(control), control);
    }
    // The held read now runs on after its cancelling. Whatever it brings must not lead to copies,
    // messages or stored rows.
    gate.open();
    window.waitForReads();

    QVERIFY(window.device.copies.isEmpty());
    QVERIFY(window.messages.messages().isEmpty());
    QCOMPARE(program_->manchasRows(), 0);
    QVERIFY(window.window().isVisible());
}

void FrmInd5127Test::closingWhileTheCouponIsReadEndsIt() {
    CouponWindow& window = openWindow();
    ley5127::testing::Gate gate;
    window.pressWhileReadsWait("CmdVistaPrevia", gate);
    // The window closes while its read is still held, so the read ends with nobody waiting for it.
    // It must not open a preview or show a message then.
    window.window().close();
    gate.open();
    window.waitForReads();

    QVERIFY(!window.window().isVisible());
    QVERIFY(window.device.copies.isEmpty());
    QVERIFY(window.messages.messages().isEmpty());
}

// Damages one symbol at a time and checks that both the print and the booklet refuse the coupon,
// name that symbol and leave neither a row nor a picture file.
void FrmInd5127Test::damagedSymbolIsRefusedAndNothingIsKept() {
    for (const auto danado :
         {ley5127::coupon::core::Simbolo::Code128, ley5127::coupon::core::Simbolo::Pdf417}) {
        // Table and file are cleared on each pass, as earlier tests may have left theirs in the
        // shared folder.
        program_->db().execute("DELETE FROM Manchas");
        QFile::remove(program_->path("mancha.bmp"));
        window_.reset();
        // Built here instead of through openWindow, which passes no function for altering the
        // pictures.
        window_ = std::make_unique<CouponWindow>(
            program_->db(), program_->folder(),
            [danado](ley5127::coupon::core::Simbolo simbolo, QImage& dibujo) {
                // The other symbol stays intact, so the message has to name the one that was
                // damaged.
                if (simbolo == danado) {  // a white band across its middle
                    // The band starts a third of the way across and is a third wide: on a picture
                    // 300 dots wide it covers columns 100 to 199, over the full height.
                    QPainter(&dibujo).fillRect(dibujo.width() / 3, 0, dibujo.width() / 3,
                                               dibujo.height(), Qt::white);
                }
            });
        CouponWindow& window = *window_;
        const QString name =
            danado == ley5127::coupon::core::Simbolo::Code128 ? "Code 128" : "PDF417";
        const QString refused = "El código de barras " + name +
                                " del cupón no se lee igual a los datos del pago. El cupón no se "
                                "imprimió.";
        window.coupon(QString::number(kTypeOnePlan), "2", "CmdImprime");
        // Clears the entries and makes sure they are open before the booklet's numbers are typed.
        window.click("CmdNew");
        window.type("MskPresen", QString::number(kTypeTwoPlan));
        window.type("MskCuota", "0");
        window.booklet("TalonarioContribuyente");
        // The print gives the bare refusal, while the booklet puts the instalment in front of it,
        // here 0, the one it started from.
        QCOMPARE(texts(window.messages.messages()), (QStringList{refused, "Cuota 0: " + refused}));
        QCOMPARE(window.messages.messages()[0].icon, QMessageBox::Critical);
        QVERIFY(window.device.copies.isEmpty());
        QCOMPARE(program_->manchasRows(), 0);
        QVERIFY(!QFile::exists(program_->path("mancha.bmp")));
    }
}

// Gathers the letter behind the ampersand of each visible button, such as T from "&Talonario". Two
// buttons sharing a letter would make it appear twice in the list and fail the comparison.
void FrmInd5127Test::accessKeysStayDistinct() {
    CouponWindow& window = openWindow();
    QStringList keys;
    for (const QAbstractButton* button : window.window().findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch key = QRegularExpression("&([^&])").match(button->text());
        if (key.hasMatch() && button->isVisible()) {
            // Access keys ignore case, so the letters are compared in capitals.
            keys << key.captured(1).toUpper();
        }
    }
    // The order in which the buttons are found does not matter once the letters are sorted.
    keys.sort();
    QCOMPARE(keys, (QStringList{"I", "N", "S", "T", "V"}));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(FrmInd5127Test)
#include "FrmInd5127Test.moc"
