// The application window driven as a clerk uses it, on moratorium tables written by python3-dbf.
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include "application/frmSolicitud.h"
#include "core/ApplicationTables.h"
#include "core/RecordingReports.h"
#include "lookup/KeptPresentationList.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "startup/ModalDriver.h"
#include "support/PresentationColumns.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"
#include "support/WindowChild.h"
#include "widgets/MessageRecorder.h"

using ley5127::application::frmSolicitud;
using ley5127::application::testing::applicationTables;
using ley5127::application::testing::RecordingReports;
using ley5127::debt::ApplicationDebtLines;
using ley5127::testing::DbfTable;
using ley5127::testing::TestDatabase;
using ley5127::widgets::MessageBoxRequest;
using ley5127::widgets::MessageRecorder;

namespace {

const QString kInexistente = QStringLiteral("Presentación Inexistente");
const QString kSinDiskette = QStringLiteral(
    "No puede imprimirse la presentación porque no se grabó el diskette para Tesaurix");
const QString kUbicacion = QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127");

using ley5127::testing::presentationColumns;

// Makes the window's location start-up find the linked system, so it shows no message.
void rememberLinkedSystem(TestDatabase& program) {
    program.db().execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (5127, ?)"),
                         {QDir::toNativeSeparators(program.path(QStringLiteral("sistema")))});
}

// Records the boxes; while modal is set, shows each as the program does instead and closes it by
// its OK button, as the clerk would.
class WindowMessages final : public MessageRecorder {
  public:
    bool modal = false;
    mutable int modalBoxes = 0;

    void present(const MessageBoxRequest& request) const override {
        if (!modal) {
            MessageRecorder::present(request);
            return;
        }
        ++modalBoxes;
        ley5127::testing::onNextModal([](QWidget* box) {
            QTest::mouseClick(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok),
                              Qt::LeftButton);
        });
        MessageBoxes::present(request);
    }
};

// The window shown over a program folder, with its messages and prints recorded.
class ApplicationWindow {
  public:
    explicit ApplicationWindow(ley5127::data::Database& db)
        : reads(ley5127::reads::BackgroundReads::sharing(db)),
          window_(db, nullptr, reports, messages, presentations, *reads) {
        reports.whileShown = [this](QWidget* owner) { pointers << owner->cursor().shape(); };
        window_.show();
        waitForReads();  // the location start-up
    }

    frmSolicitud& window() { return window_; }
    QLineEdit& MskPresen() { return child<QLineEdit>("MskPresen"); }
    QLineEdit& txtcApyNom() { return child<QLineEdit>("txtcApyNom"); }
    QPushButton& button(const char* name) { return child<QPushButton>(name); }

    int validated() const {
        const ley5127::moratorium::CheckedPresentation* presentation = window_.rsPresen();
        return presentation == nullptr ? 0 : presentation->row.nPresen.toInt();
    }

    // Types over the field's content, as the clerk does after tabbing into it.
    void typeNumber(const QString& digits) {
        if (!MskPresen().hasFocus()) {
            MskPresen().setFocus(Qt::TabFocusReason);
        }
        QTest::keyClick(&MskPresen(), Qt::Key_Delete);  // the whole content is selected
        QTest::keyClicks(&MskPresen(), digits);
    }

    void check(const QString& digits) {
        // After a read long enough to show its progress, the window is active again only once
        // that dialog has closed; leaving the field is seen only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        typeNumber(digits);
        QTest::keyClick(&MskPresen(), Qt::Key_Tab);
        waitForReads();
    }

    // Clicks a button and waits for the reads it starts.
    void click(const char* name) {
        QTest::mouseClick(&button(name), Qt::LeftButton);
        waitForReads();
    }
    void waitForReads() { ley5127::testing::waitForReads(*reads); }

    WindowMessages messages;  // before the window: its start-up may show a message
    RecordingReports reports;
    QList<Qt::CursorShape> pointers;  // the window's pointer as each report was shown
    ley5127::lookup::KeptPresentationList presentations;
    std::unique_ptr<ley5127::reads::BackgroundReads> reads;

  private:
    template <typename Widget>
    Widget& child(const char* name) {
        return ley5127::testing::windowChild<Widget>(window_, name);
    }

    frmSolicitud window_;
};

double debtOfLines(const ApplicationDebtLines& lineas) {
    double debt = 0;
    for (int line = ley5127::debt::kFirstLine; line <= ley5127::debt::kLastLine; ++line) {
        debt += lineas.aDeuda[line][1];
    }
    return debt;
}

QStringList texts(const QList<MessageBoxRequest>& messages) {
    QStringList shown;
    for (const MessageBoxRequest& message : messages) {
        shown << message.text;
    }
    return shown;
}

}  // namespace

class FrmSolicitudTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        program_ = std::make_unique<TestDatabase>();
        program_->linkMoratorium(applicationTables());
        rememberLinkedSystem(*program_);
    }
    void cleanup() { window_.reset(); }

    void checkWhenTheFieldLosesTheFocus_data();
    void checkWhenTheFieldLosesTheFocus();
    void errorAfterTheRowWasReadKeepsThePresentation();
    void printCommandsDoNothingWithoutAValidatedPresentation();
    void printCommandsHandTheValidatedPresentationToTheReports();
    void sheetPrintsForAPresentationLackingAHeaderValue();
    void enterPressesTheFocusedButtonOnly();
    void numberTypedThenPrintPressedAtOnce_data();
    void numberTypedThenPrintPressedAtOnce();
    void clickLosesItsReleaseToAMessageBoxAndIsDropped();
    void search_data();
    void search();
    void printFailuresAreReportedAndTheWindowStaysUsable_data();
    void printFailuresAreReportedAndTheWindowStaysUsable();
    void tablesNotLinked();
    void tablesUnlinkedAfterTheCheck();
    void closingReleasesThePresentation();
    void aSlowCheckGivesTheWindowBackAfterItsProgress();

  private:
    ApplicationWindow& openWindow() {
        window_.reset();  // one window at a time
        window_ = std::make_unique<ApplicationWindow>(program_->db());
        if (!QTest::qWaitForWindowActive(&window_->window())) {
            qFatal("the window did not become active");
        }
        return *window_;
    }

    std::unique_ptr<TestDatabase> program_;
    std::unique_ptr<ApplicationWindow> window_;
};

void FrmSolicitudTest::checkWhenTheFieldLosesTheFocus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("validated");

    const QString before = QStringLiteral("GARCÍA JUAN");
    QTest::newRow("existing") << "202" << QString() << "PÉREZ ANA" << 202;
    QTest::newRow("leading zeros") << "000202" << QString() << "PÉREZ ANA" << 202;
    QTest::newRow("missing") << "999" << kInexistente << before << 0;
    QTest::newRow("locality missing") << "404" << kInexistente << before << 0;
    QTest::newRow("financed, instalment empty") << "321" << kSinDiskette << before << 0;
    QTest::newRow("financed, instalment zero") << "322" << kSinDiskette << before << 0;
    QTest::newRow("financed, instalment negative") << "323" << kSinDiskette << before << 0;
    QTest::newRow("cash, instalment empty") << "311" << QString() << "CONTADO CUOTA VACÍA" << 311;
    QTest::newRow("cash, instalment zero") << "312" << QString() << "CONTADO CUOTA CERO" << 312;
    QTest::newRow("cash, instalment negative")
        << "313" << QString() << "CONTADO CUOTA NEGATIVA" << 313;
    QTest::newRow("no payment code") << "330" << QString() << "SIN FORMA DE PAGO" << 330;
    QTest::newRow("empty field") << "" << QString() << before << 101;
    QTest::newRow("zero") << "0" << QString() << before << 101;
}

void FrmSolicitudTest::checkWhenTheFieldLosesTheFocus() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, name);
    QFETCH(int, validated);
    ApplicationWindow& window = openWindow();
    window.check("101");
    QCOMPARE(window.txtcApyNom().text(), QString("GARCÍA JUAN"));
    QCOMPARE(window.validated(), 101);

    window.check(typed);
    QCOMPARE(texts(window.messages.messages()),
             message.isEmpty() ? QStringList() : QStringList{message});
    for (const MessageBoxRequest& shown : window.messages.messages()) {
        QCOMPARE(shown.title, QString("ARX"));
        QCOMPARE(shown.icon, QMessageBox::Critical);
    }
    QCOMPARE(window.txtcApyNom().text(), name);
    QCOMPARE(window.validated(), validated);
    QVERIFY(!window.MskPresen().hasFocus());
}

void FrmSolicitudTest::errorAfterTheRowWasReadKeepsThePresentation() {
    // A payment code that is no number fails once the row has been read.
    TestDatabase program;
    QList<DbfTable> tables = applicationTables();
    tables[0].fields = QStringLiteral(
        "NPRESEN N(6,0); DFECPRESEN D; NCTACTE N(7,0); CEXPTE C(15); NCUIT N(11,0); "
        "CAPYNOM C(40); NCODCALLE N(6,0); CNOMCALLE C(30); NNRODOM N(5,0); CPISODOM C(3); "
        "CDEPTODOM C(4); CBARRIODOM C(25); NCODLOC N(5,0); CCONCDEUDA C(60); NCODPAGO C(1); "
        "NCANTCUOTA N(3,0); NDEUDTOTAL N(14,2); NANTICIPO N(14,2); NCOEFICIEN N(10,6); "
        "NPERIODICI N(1,0); NIMPCTASIN N(14,2); NINTERES N(14,2); NTIPOCONT N(1,0); "
        "NCODDPCIA N(2,0)");
    tables[0].rows = {presentationColumns(101, "GARCÍA JUAN", {{"NCODPAGO", "1"}}),
                      presentationColumns(808, "CÓDIGO DE PAGO ILEGIBLE", {{"NCODPAGO", "X"}})};
    program.linkMoratorium(tables);
    rememberLinkedSystem(program);
    ApplicationWindow window(program.db());
    QVERIFY(QTest::qWaitForWindowActive(&window.window()));

    window.check("101");
    window.check("808");
    QCOMPARE(texts(window.messages.messages()), QStringList{"Error 13 No coinciden los tipos"});
    QCOMPARE(window.validated(), 808);
    QCOMPARE(window.txtcApyNom().text(), QString("GARCÍA JUAN"));
}

void FrmSolicitudTest::printCommandsDoNothingWithoutAValidatedPresentation() {
    ApplicationWindow& window = openWindow();
    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");

    window.check("101");
    window.check("999");
    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");
    QVERIFY(window.reports.prints.isEmpty());
    QCOMPARE(texts(window.messages.messages()), QStringList{kInexistente});
}

void FrmSolicitudTest::printCommandsHandTheValidatedPresentationToTheReports() {
    ApplicationWindow& window = openWindow();
    window.check("101");
    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");

    QVERIFY(window.messages.messages().isEmpty());
    QCOMPARE(window.reports.prints.size(), 2);
    const RecordingReports::Print& form = window.reports.prints[0];
    QCOMPARE(form.document, QString("application"));
    QCOMPARE(form.nPresen, 101);
    QCOMPARE(form.vDeudTotal.toDouble(), 750.0);
    QCOMPARE(form.dAnticipo, 75.0);
    // Line 1 holds the tax, 10 the update and 11 the interest; the down payment is split by share.
    QCOMPARE(form.lineas.aDeuda[1][1], 600.0);
    QCOMPARE(form.lineas.aDeuda[10][1], 100.0);
    QCOMPARE(form.lineas.aDeuda[11][1], 50.0);
    QCOMPARE(form.lineas.aDeuda[1][2], 60.0);
    QCOMPARE(form.lineas.aDeuda[10][2], 10.0);
    QCOMPARE(form.lineas.aDeuda[11][2], 5.0);

    const RecordingReports::Print& sheet = window.reports.prints[1];
    QCOMPARE(sheet.document, QString("sheet"));
    QCOMPARE(sheet.nPresen, 101);
    QCOMPARE(sheet.sheetLines, 1);
    QCOMPARE(window.pointers, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
}

void FrmSolicitudTest::sheetPrintsForAPresentationLackingAHeaderValue() {
    ApplicationWindow& window = openWindow();
    window.check("606");  // no tax number
    window.click("cmdPlanDeterm");

    QCOMPARE(texts(window.messages.messages()), QStringList());
    QCOMPARE(window.reports.prints.size(), 1);
    QCOMPARE(window.reports.prints[0].nPresen, 606);
    QCOMPARE(window.reports.prints[0].sheetLines, 1);
}

void FrmSolicitudTest::enterPressesTheFocusedButtonOnly() {
    ApplicationWindow& window = openWindow();
    window.typeNumber("101");
    QTest::keyClick(&window.MskPresen(), Qt::Key_Return);  // presses no button
    QVERIFY(window.reports.prints.isEmpty());

    for (const char* command : {"cmdImprimir", "cmdPlanDeterm"}) {
        window.button(command).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&window.button(command), Qt::Key_Return);
        window.waitForReads();
    }
    QCOMPARE(window.reports.prints.size(), 2);
    QCOMPARE(window.reports.prints[0].document, QString("application"));
    QCOMPARE(window.reports.prints[1].document, QString("sheet"));
    QCOMPARE(window.validated(), 101);

    window.button("cmdCerrar").setFocus(Qt::TabFocusReason);
    QTest::keyClick(&window.button("cmdCerrar"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!window.window().isVisible());
    QVERIFY(window.messages.messages().isEmpty());
}

void FrmSolicitudTest::numberTypedThenPrintPressedAtOnce_data() {
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("printed");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("click, new presentation") << false << "202" << 202 << QStringList();
    QTest::newRow("Alt+I, new presentation") << true << "202" << 202 << QStringList();
    QTest::newRow("click, missing presentation")
        << false << "999" << 0 << QStringList{kInexistente};
}

void FrmSolicitudTest::numberTypedThenPrintPressedAtOnce() {
    QFETCH(bool, byShortcut);
    QFETCH(QString, typed);
    QFETCH(int, printed);
    QFETCH(QStringList, messages);
    ApplicationWindow& window = openWindow();
    window.check("101");

    window.typeNumber(typed);
    QVERIFY(window.MskPresen().hasFocus());
    if (byShortcut) {
        QTest::keyClick(&window.MskPresen(), Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(window.reports.prints.size(), 1);  // a shortcut clicks after a short delay
    } else {
        window.click("cmdImprimir");
    }

    QCOMPARE(texts(window.messages.messages()), messages);
    if (printed == 0) {
        QVERIFY(window.reports.prints.isEmpty());
        return;
    }
    QCOMPARE(window.reports.prints.size(), 1);
    QCOMPARE(window.reports.prints[0].nPresen, printed);
    QCOMPARE(window.reports.prints[0].lineas.aDeuda[5][1], 300.0);  // 202's only line
    QCOMPARE(window.txtcApyNom().text(), QString("PÉREZ ANA"));
}

void FrmSolicitudTest::clickLosesItsReleaseToAMessageBoxAndIsDropped() {
    ApplicationWindow& window = openWindow();
    window.check("101");
    window.typeNumber("999");

    // A real modal box, closed by its OK button as the clerk would.
    window.messages.modal = true;
    QPushButton& cmdCerrar = window.button("cmdCerrar");
    QTest::mousePress(&cmdCerrar, Qt::LeftButton);
    window.waitForReads();
    window.messages.modal = false;

    QCOMPARE(window.messages.modalBoxes, 1);
    QVERIFY(!cmdCerrar.isDown());
    QVERIFY(window.window().isVisible());
    QCOMPARE(window.validated(), 0);
    window.click("cmdCerrar");  // the next click works as usual
    QVERIFY(!window.window().isVisible());
}

void FrmSolicitudTest::search_data() {
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("validatedAfterLeaving");
    QTest::addColumn<double>("linesDebt");
    QTest::newRow("chosen") << true << "202___"
                            << "PÉREZ ANA" << 202 << 300.0;
    // The field says 0, so the check leaves the presentation validated before in effect, and
    // that presentation is what prints.
    QTest::newRow("closed without a choice") << false << "0_____"
                                             << "" << 101 << 750.0;
}

void FrmSolicitudTest::search() {
    QFETCH(bool, choose);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(int, validatedAfterLeaving);
    QFETCH(double, linesDebt);
    ApplicationWindow& window = openWindow();
    window.check("101");

    Qt::CursorShape pointerBehindTheDialog = Qt::ArrowCursor;
    ley5127::testing::onNextModal([&](QWidget* dialog) {
        pointerBehindTheDialog = window.window().cursor().shape();
        if (choose) {
            window.waitForReads();  // the search list, read on the reads' thread
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtBusca")), "ANA");
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdSeleccionar")),
                              Qt::LeftButton);
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCerrar")),
                              Qt::LeftButton);
        }
    });
    window.click("cmdSeleccionar");

    QCOMPARE(pointerBehindTheDialog, Qt::WaitCursor);
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(window.MskPresen().displayText(), shown);
    QCOMPARE(window.txtcApyNom().text(), name);
    // Without a window manager nothing gives the window back its activation.
    window.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.window()));
    QVERIFY(window.MskPresen().hasFocus());
    QCOMPARE(window.validated(), 101);  // not checked until the focus leaves

    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");
    QVERIFY(window.messages.messages().isEmpty());
    QCOMPARE(window.validated(), validatedAfterLeaving);
    QCOMPARE(window.reports.prints.size(), 2);
    QCOMPARE(window.reports.prints[0].nPresen, validatedAfterLeaving);
    QCOMPARE(debtOfLines(window.reports.prints[0].lineas), linesDebt);
    QCOMPARE(window.reports.prints[1].nPresen, validatedAfterLeaving);
    QCOMPARE(window.reports.prints[1].sheetLines, 1);
}

void FrmSolicitudTest::printFailuresAreReportedAndTheWindowStaysUsable_data() {
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("reportFails");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty down payment")
        << "505" << QByteArray("cmdImprimir") << false << "Error 94 Uso no válido de Null";
    QTest::newRow("application report fails")
        << "101" << QByteArray("cmdImprimir") << true << "Error 482 Error de impresora";
    QTest::newRow("sheet without lines")
        << "707" << QByteArray("cmdPlanDeterm") << false
        << "No puede imprimirse la Planilla Determinativa: la presentación no tiene líneas de "
           "deuda";
    QTest::newRow("sheet report fails")
        << "101" << QByteArray("cmdPlanDeterm") << true << "Error 482 Error de impresora";
}

void FrmSolicitudTest::printFailuresAreReportedAndTheWindowStaysUsable() {
    QFETCH(QString, presentation);
    QFETCH(QByteArray, command);
    QFETCH(bool, reportFails);
    QFETCH(QString, message);
    ApplicationWindow& window = openWindow();
    window.check(presentation);
    window.reports.fail = reportFails;

    window.click(command.constData());
    QCOMPARE(texts(window.messages.messages()), QStringList{message});
    QCOMPARE(window.messages.messages()[0].title, QString("ARX"));
    QCOMPARE(window.reports.prints.size(), reportFails ? 1 : 0);
    QCOMPARE(window.window().cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(window.validated(), presentation.toInt());

    window.reports.fail = false;
    window.reports.prints.clear();
    window.check("101");
    window.click(command.constData());
    QCOMPARE(window.reports.prints.size(), 1);
}

void FrmSolicitudTest::tablesNotLinked() {
    TestDatabase unlinked;
    ApplicationWindow window(unlinked.db());
    QVERIFY(QTest::qWaitForWindowActive(&window.window()));
    window.messages.clear();  // the start-up's own location message

    window.check("101");
    QCOMPARE(texts(window.messages.messages()), QStringList{kUbicacion});
    QCOMPARE(window.messages.messages()[0].title, QString("ARX"));
    QCOMPARE(window.validated(), 0);
    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");
    QCOMPARE(window.messages.messages().size(), 1);
    QVERIFY(window.reports.prints.isEmpty());
}

void FrmSolicitudTest::tablesUnlinkedAfterTheCheck() {
    TestDatabase program;
    program.linkMoratorium(applicationTables());
    rememberLinkedSystem(program);
    ApplicationWindow window(program.db());
    QVERIFY(QTest::qWaitForWindowActive(&window.window()));
    window.check("101");
    ley5127::moratorium::BorroTabla(program.db(), QStringLiteral("t591Det"));

    window.click("cmdImprimir");
    window.click("cmdPlanDeterm");
    QCOMPARE(texts(window.messages.messages()), (QStringList{kUbicacion, kUbicacion}));
    QVERIFY(window.reports.prints.isEmpty());
    QCOMPARE(window.validated(), 101);
}

void FrmSolicitudTest::closingReleasesThePresentation() {
    ApplicationWindow& window = openWindow();
    window.check("101");
    window.typeNumber("202");
    window.click("cmdCerrar");  // the check still runs first
    QVERIFY(!window.window().isVisible());
    QCOMPARE(window.txtcApyNom().text(), QString("PÉREZ ANA"));
    QVERIFY(window.window().rsPresen() == nullptr);
}

void FrmSolicitudTest::aSlowCheckGivesTheWindowBackAfterItsProgress() {
    ApplicationWindow& window = openWindow();
    ley5127::testing::Gate gate;
    ley5127::testing::holdReadsAt(*window.reads, gate);
    window.typeNumber("101");
    QTest::keyClick(&window.MskPresen(), Qt::Key_Tab);
    QTRY_VERIFY(window.window().findChild<QProgressDialog*>("ProgresoLectura") != nullptr &&
                window.window().findChild<QProgressDialog*>("ProgresoLectura")->isVisible());
    gate.open();
    window.waitForReads();
    QCOMPARE(window.validated(), 101);

    // The window is active again: leaving the field checks the next presentation.
    window.check("202");
    QCOMPARE(window.validated(), 202);
}

QTEST_MAIN(FrmSolicitudTest)
#include "FrmSolicitudTest.moc"
