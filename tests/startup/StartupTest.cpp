#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ModalDriver.h"
#include "application/frmSolicitud.h"
#include "coupon/FrmInd5127.h"
#include "startup/AbroBase.h"
#include "startup/Programa.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"
#include "widgets/MessageRecorder.h"

using ley5127::startup::Main;
using ley5127::startup::Programa;
using ley5127::widgets::MessageRecorder;

namespace {

bool anyWindowVisible() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

QAction* menuItem(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Runs the event loop until the program asks to end; false when it is still running after a
// few seconds.
bool programEnds(const std::function<void()>& command) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QTimer::singleShot(0, command);
    return QApplication::exec() == 0;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void unopenableDatabaseEndsBeforeAnyWindow_data();
    void unopenableDatabaseEndsBeforeAnyWindow();
    void passwordMessage();
    void mainWindowAsLaidOut();
    void menuOpensEachPrintWindowModally_data();
    void menuOpensEachPrintWindowModally();
    void programEndsBySalirOrClosing_data();
    void programEndsBySalirOrClosing();
    void escapeClosesOnlyTheCouponWindow();
};

void StartupTest::unopenableDatabaseEndsBeforeAnyWindow_data() {
    QTest::addColumn<QByteArray>("fileContent");
    QTest::addColumn<int>("engineNumber");
    QTest::newRow("missing") << QByteArray() << ley5127::data::ErrorNumber::FileNotFound;
    QTest::newRow("not a database") << QByteArray("not an SQLite file, just text\n")
                                    << ley5127::data::ErrorNumber::NotADatabase;
}

void StartupTest::unopenableDatabaseEndsBeforeAnyWindow() {
    QFETCH(QByteArray, fileContent);
    QFETCH(int, engineNumber);
    QTemporaryDir stateFolder;
    if (!fileContent.isEmpty()) {
        QFile file(QDir(stateFolder.path()).filePath(QStringLiteral("RizUduvez.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }

    MessageRecorder recorder;
    Programa programa(recorder);
    QVERIFY(!Main(programa, stateFolder.path()));

    QCOMPARE(recorder.messages().size(), 1);
    const auto& message = recorder.messages().first();
    QCOMPARE(message.text,
             QStringLiteral("Se produjo el error %1 al intentar abrir la Base de Datos")
                 .arg(engineNumber));
    QCOMPARE(message.title, QStringLiteral("DivadedazOza5127"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QVERIFY(!programa.inicio);
    QVERIFY(!anyWindowVisible());
}

void StartupTest::passwordMessage() {
    QCOMPARE(ley5127::startup::openingErrorText(ley5127::data::ErrorNumber::PasswordRejected),
             QStringLiteral("Error en la Clave de acceso al base de datos"));
}

void StartupTest::mainWindowAsLaidOut() {
    ley5127::testing::TestDatabase program;
    MessageRecorder recorder;
    Programa programa(recorder);
    QVERIFY(Main(programa, program.folder()));
    QVERIFY(recorder.messages().isEmpty());

    const QMainWindow& inicio = *programa.inicio;
    QVERIFY(inicio.isVisible());
    QCOMPARE(inicio.windowTitle(), QStringLiteral("Plan Facilidades de Pago Ley 5127/01"));
    QCOMPARE(inicio.size(), QSize(449, 289));
    const QPoint screenCentre = inicio.screen()->availableGeometry().center();
    QVERIFY((inicio.geometry().center() - screenCentre).manhattanLength() <= 2);

    const auto* emblem = inicio.findChild<QLabel*>(QStringLiteral("Emblema"));
    QVERIFY(emblem);
    QCOMPARE(emblem->pixmap().size(), QSize(86, 74));
    const QImage client = inicio.centralWidget()->grab().toImage();
    QCOMPARE(client.pixelColor(client.width() - 2, client.height() - 2), QColor(192, 192, 255));

    const QList<QAction*> menus = inicio.menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.first()->text(), QStringLiteral("&Impresiones"));
    QStringList captions;
    for (const QAction* item : menus.first()->menu()->actions()) {
        captions << item->text();
    }
    QCOMPARE(captions,
             QStringList({QStringLiteral("Form. Solicitud Financiación Ley 5127"),
                          QStringLiteral("Anticipo - Cuota Ley 5127"), QStringLiteral("&Salir")}));
}

void StartupTest::menuOpensEachPrintWindowModally_data() {
    QTest::addColumn<QByteArray>("menuItemName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("closeButton");
    QTest::newRow("application") << QByteArray("mnuSol5127")
                                 << QStringLiteral("Impresión Solicitud de Financiación")
                                 << QSize(418, 153) << QStringLiteral("&Cerrar");
    QTest::newRow("coupon") << QByteArray("mnuCuota5127")
                            << QStringLiteral("Impresión Cuota Moratoria  5127/01")
                            << QSize(400, 201) << QStringLiteral("&Salir");
}

void StartupTest::menuOpensEachPrintWindowModally() {
    QFETCH(QByteArray, menuItemName);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QString, closeButton);
    ley5127::testing::TestDatabase program;
    MessageRecorder recorder;  // the location message of a first use
    Programa programa(recorder);
    QVERIFY(Main(programa, program.folder()));

    QString seenCaption;
    QSize seenSize;
    bool seenModal = false;
    QWidget* owner = nullptr;
    ley5127::testing::onNextModal([&](QWidget* window) {
        seenCaption = window->windowTitle();
        seenSize = window->size();
        seenModal = window->isModal();
        owner = window->parentWidget();
        for (auto* button : window->findChildren<QPushButton*>()) {
            if (button->text() == closeButton) {
                button->click();
            }
        }
    });
    menuItem(*programa.inicio, menuItemName.constData())->trigger();

    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenSize, clientSize);
    QVERIFY(seenModal);
    QCOMPARE(owner, programa.inicio.get());
    QVERIFY(programa.inicio->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void StartupTest::programEndsBySalirOrClosing_data() {
    QTest::addColumn<bool>("bySalir");
    QTest::newRow("&Salir") << true;
    QTest::newRow("close box") << false;
}

void StartupTest::programEndsBySalirOrClosing() {
    QFETCH(bool, bySalir);
    ley5127::testing::TestDatabase program;
    Programa programa;
    QVERIFY(Main(programa, program.folder()));
    QWidget* inicio = programa.inicio.get();
    QVERIFY(programEnds([&] {
        if (bySalir) {
            menuItem(*inicio, "mnuSalir")->trigger();
        } else {
            inicio->close();
        }
    }));
    QVERIFY(!inicio->isVisible());
}

void StartupTest::escapeClosesOnlyTheCouponWindow() {
    ley5127::testing::TestDatabase program;
    MessageRecorder recorder;
    Programa parts(recorder);
    const auto reads = ley5127::reads::BackgroundReads::sharing(program.db());
    ley5127::application::frmSolicitud application(program.db(), nullptr, parts.solicitudReports,
                                                   recorder, parts.presentations, *reads);
    ley5127::coupon::FrmInd5127 coupon(program.db(), nullptr, parts.couponOutput, recorder,
                                       parts.presentations, *reads);
    for (QWidget* window : {static_cast<QWidget*>(&application), static_cast<QWidget*>(&coupon)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
    }
    QVERIFY(application.isVisible());
    QVERIFY(!coupon.isVisible());
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
