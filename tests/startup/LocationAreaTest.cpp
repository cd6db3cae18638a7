#include <sqlite3.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>

#include "FolderListDriver.h"
#include "ModalDriver.h"
#include "application/frmSolicitud.h"
#include "coupon/FrmInd5127.h"
#include "data/Database.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "reads/view/ReadInProgress.h"
#include "startup/Programa.h"
#include "support/DbfFixture.h"
#include "support/NetworkName.h"
#include "support/TestDatabase.h"
#include "support/TestReads.h"
#include "widgets/MessageRecorder.h"

using ley5127::application::frmSolicitud;
using ley5127::coupon::FrmInd5127;
using ley5127::data::Database;
using ley5127::data::DbError;
using ley5127::data::RecordsetKind;
using ley5127::startup::Programa;
using ley5127::testing::mappedLetterOf;
using ley5127::testing::networkNameOf;
using ley5127::widgets::MessageRecorder;

namespace {

const QString kInvalidLocation = QStringLiteral(
    "La Ruta Especificada NO ES CORRECTA, Ingrese y haga click en el Botón VINCULAR");
const QString kNotLinked = QStringLiteral("(not linked)");
const QString kNoRow = QStringLiteral("(no row)");

// Moratorium system folders in a scratch folder. The one presentation of each folder's
// t591Pres is named after the folder, so a query shows which folder the tables come from.
class SystemFolders {
  public:
    QString complete(const QString& name) {
        write(name, ley5127::testing::moratoriumTables({presentationNamed(name)}));
        return path(name);
    }
    // Only the marker file: the other five tables cannot be attached.
    QString markerOnly(const QString& name) {
        write(name, {presentationNamed(name)});
        return path(name);
    }
    // Complete, but one file is damaged: its version byte is not dBASE's.
    QString withDamagedFile(const QString& name, const QString& file) {
        complete(name);
        QFile damaged(QDir(ley5127::moratorium::RutaDatos(path(name))).filePath(file));
        if (!damaged.open(QIODevice::ReadWrite) || !damaged.seek(0) || damaged.write("\x30") != 1) {
            throw std::runtime_error("cannot damage the file");
        }
        return path(name);
    }
    QString withoutData(const QString& name) {
        QDir(dir_.path()).mkpath(name);
        return path(name);
    }
    QString path(const QString& name) const {
        return QDir::toNativeSeparators(dir_.filePath(name));
    }

  private:
    static ley5127::testing::DbfTable presentationNamed(const QString& name) {
        ley5127::testing::DbfTable table;
        table.name = QStringLiteral("t591Pres");
        table.rows = {
            QVariantMap{{QStringLiteral("NPRESEN"), 1}, {QStringLiteral("CAPYNOM"), name}}};
        return table;
    }
    void write(const QString& name, const QList<ley5127::testing::DbfTable>& tables) {
        ley5127::testing::writeDbfTables(ley5127::moratorium::RutaDatos(path(name)), tables);
    }
    QTemporaryDir dir_;
};

// The system whose tables db reads, the links made by the window's reads followed first.
QString linkedSystem(Database& db) {
    db.tableDefs().followStored();
    try {
        auto rows = db.openRecordset(QStringLiteral("SELECT CAPYNOM FROM t591Pres"),
                                     RecordsetKind::Snapshot);
        return rows->field(QStringLiteral("CAPYNOM")).toString();
    } catch (const DbError& error) {
        if (error.number() == ley5127::data::ErrorNumber::TableNotFound) {
            return kNotLinked;
        }
        throw;
    }
}

QString storedCamino(Database& db) {
    auto rows = db.openRecordset(QStringLiteral("SELECT cCamino FROM Camino WHERE Ley = 5127"),
                                 RecordsetKind::Snapshot);
    return rows->eof() ? kNoRow : rows->field(QStringLiteral("cCamino")).toString();
}

// The connect texts of the stored linked-table definitions, in the order they were made.
QStringList linkDefinitions(Database& db) {
    QStringList connects;
    auto rows = db.openRecordset(
        QStringLiteral("SELECT Name, Connect FROM TablasVinculadas ORDER BY rowid"),
        RecordsetKind::Snapshot);
    for (; !rows->eof(); rows->moveNext()) {
        connects << rows->field(QStringLiteral("Name")).toString() + QLatin1Char('=') +
                        rows->field(QStringLiteral("Connect")).toString();
    }
    return connects;
}

QStringList linkDefinitionsTo(const QString& systemFolder) {
    QStringList expected;
    for (const QString& table : ley5127::moratorium::kLinkedTables) {
        expected << table + QLatin1Char('=') +
                        ley5127::moratorium::dbaseConnectText(
                            ley5127::moratorium::RutaDatos(systemFolder));
    }
    return expected;
}

void rememberFolder(Database& db, const QString& folder) {
    db.execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (5127, ?)"), {folder});
}

QLineEdit& txtCamino(QWidget& window) {
    return *window.findChild<QLineEdit*>(QStringLiteral("TxtCamino"));
}

QPushButton& button(QWidget& window, const char* name) {
    return *window.findChild<QPushButton*>(QString::fromLatin1(name));
}

void typeFolder(QWidget& window, const QString& folder) {
    QLineEdit& box = txtCamino(window);
    box.selectAll();
    for (const QChar character : folder) {
        // keyClicks takes Latin-1 characters only; an accented letter goes as its text.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// A scratch program folder with the parts the program builds once, the windows' messages
// recorded; each window it opens runs the location start-up in its constructor.
struct ScratchProgram {
    ley5127::testing::TestDatabase local;
    MessageRecorder recorder;
    Programa parts{recorder};
    std::unique_ptr<ley5127::reads::BackgroundReads> reads =
        ley5127::reads::BackgroundReads::sharing(db());

    Database& db() { return local.db(); }
    // Each window once its location start-up ended.
    std::unique_ptr<frmSolicitud> applicationWindow() {
        return afterReads(std::make_unique<frmSolicitud>(
            local.db(), nullptr, parts.solicitudReports, recorder, parts.presentations, *reads));
    }
    std::unique_ptr<FrmInd5127> couponWindow() {
        return afterReads(std::make_unique<FrmInd5127>(local.db(), nullptr, parts.couponOutput,
                                                       recorder, parts.presentations, *reads));
    }
    // Presses "Vincular" and waits for the link to end.
    void link(QWidget& window) {
        button(window, "CmdVincular").click();
        ley5127::testing::waitForReads(*reads);
    }

  private:
    template <class Window>
    std::unique_ptr<Window> afterReads(std::unique_ptr<Window> window) {
        ley5127::testing::waitForReads(*reads);
        return window;
    }
};

}  // namespace

class LocationAreaTest : public QObject {
    Q_OBJECT

  private slots:
    void firstUseRemembersDefaultFolder();
    void startUpLinksRememberedFolder();
    void startUpWithIncompleteFolderLinksNothing();
    void vincularLinksAndRemembersTypedFolder_data();
    void vincularLinksAndRemembersTypedFolder();
    void invalidFolderChangesNothing_data();
    void invalidFolderChangesNothing();
    void trailingSeparators_data();
    void trailingSeparators();
    void folderPickerSetsTextAndEnablesVincular_data();
    void folderPickerSetsTextAndEnablesVincular();
    void linkInOneWindowServesTheOther();
    void damagedFileIsNamedNotTheFolder_data();
    void damagedFileIsNamedNotTheFolder();
    void unchangedLocationWritesNothing();
    void folderIsReadOnTheReadsThread();
    void areaAlongTheTopOfBothWindows();
    void enterPressesNoButtonOfTheStrip();
};

void LocationAreaTest::firstUseRemembersDefaultFolder() {
    if (ley5127::moratorium::ExisteArchivo(
            ley5127::moratorium::kMarkerFile,
            ley5127::moratorium::RutaDatos(ley5127::moratorium::kDefaultSystemFolder))) {
        QSKIP("this computer has a moratorium system in the default folder");
    }
    ScratchProgram program;
    const auto window = program.applicationWindow();

    QCOMPARE(storedCamino(program.db()), ley5127::moratorium::kDefaultSystemFolder);
    QCOMPARE(txtCamino(*window).text(), ley5127::moratorium::kDefaultSystemFolder);
    QCOMPARE(program.recorder.messages().size(), 1);
    QCOMPARE(program.recorder.messages().first().text, kInvalidLocation);
    QCOMPARE(program.recorder.messages().first().title, QStringLiteral("DivadedazOza5127"));
    QCOMPARE(program.recorder.messages().first().icon, QMessageBox::NoIcon);
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    QVERIFY(linkDefinitions(program.db()).isEmpty());
}

void LocationAreaTest::startUpLinksRememberedFolder() {
    SystemFolders systems;
    ScratchProgram program;
    rememberFolder(program.db(), systems.complete(QStringLiteral("Ley5127")));
    const auto window = program.couponWindow();

    QVERIFY(program.recorder.messages().isEmpty());
    QCOMPARE(txtCamino(*window).text(), systems.path(QStringLiteral("Ley5127")));
    QVERIFY(!button(*window, "CmdVincular").isEnabled());
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("Ley5127"));
    QCOMPARE(linkDefinitions(program.db()),
             linkDefinitionsTo(systems.path(QStringLiteral("Ley5127"))));
}

void LocationAreaTest::startUpWithIncompleteFolderLinksNothing() {
    SystemFolders systems;
    ScratchProgram program;
    rememberFolder(program.db(), systems.markerOnly(QStringLiteral("incompleto")));
    const auto window = program.applicationWindow();

    QCOMPARE(program.recorder.messages().size(), 1);
    QCOMPARE(program.recorder.messages().first().text, kInvalidLocation);
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    QVERIFY(linkDefinitions(program.db()).isEmpty());
}

void LocationAreaTest::vincularLinksAndRemembersTypedFolder_data() {
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("reachedBy");
    QTest::newRow("plain") << QStringLiteral("Ley5127") << QStringLiteral("path");
    QTest::newRow("apostrophe and accent")
        << QStringLiteral("Sistema d'Acuña") << QStringLiteral("path");
    // As an office reaches its file server: \\servidor\recurso\Ley5127, or Z:\Ley5127.
    QTest::newRow("network name") << QStringLiteral("Ley5127") << QStringLiteral("network");
    QTest::newRow("mapped letter") << QStringLiteral("Ley5127") << QStringLiteral("letter");
}

void LocationAreaTest::vincularLinksAndRemembersTypedFolder() {
    QFETCH(QString, folderName);
    QFETCH(QString, reachedBy);
    SystemFolders systems;
    const QString path = systems.complete(folderName);
    const QString folder = reachedBy == QLatin1String("network")  ? networkNameOf(path)
                           : reachedBy == QLatin1String("letter") ? mappedLetterOf(path)
                                                                  : path;
    if (folder.isEmpty()) {
        QSKIP("no such name for a folder on this system");
    }
    ScratchProgram program;
    rememberFolder(program.db(), systems.withoutData(QStringLiteral("vacio")));
    const auto window = program.applicationWindow();
    program.recorder.clear();

    typeFolder(*window, folder);
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    program.link(*window);

    QVERIFY(program.recorder.messages().isEmpty());
    QVERIFY(!button(*window, "CmdVincular").isEnabled());
    QCOMPARE(storedCamino(program.db()), folder);
    QCOMPARE(linkedSystem(program.db()), folderName);
    QCOMPARE(linkDefinitions(program.db()), linkDefinitionsTo(folder));
}

void LocationAreaTest::invalidFolderChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("no data folder") << QStringLiteral("withoutData");
    QTest::newRow("folder that does not exist") << QStringLiteral("missing");
    QTest::newRow("marker file but other tables missing") << QStringLiteral("markerOnly");
    // A file server that is switched off or out of reach: the same message, the window usable.
    QTest::newRow("server not reachable") << QStringLiteral("unreachable");
}

void LocationAreaTest::invalidFolderChangesNothing() {
    QFETCH(QString, kind);
    SystemFolders systems;
    const QString linked = systems.complete(QStringLiteral("Ley5127"));
    const QString invalid =
        kind == QLatin1String("withoutData")  ? systems.withoutData(QStringLiteral("otro"))
        : kind == QLatin1String("markerOnly") ? systems.markerOnly(QStringLiteral("otro"))
        : kind == QLatin1String("unreachable")
            ? QDir::toNativeSeparators(QStringLiteral("//apagado/recurso/Ley5127"))
            : systems.path(QStringLiteral("no existe"));
    ScratchProgram program;
    rememberFolder(program.db(), linked);
    const auto window = program.applicationWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    button(*window, "CmdVincular").setFocus();

    typeFolder(*window, invalid);
    program.link(*window);

    QCOMPARE(program.recorder.messages().size(), 1);
    QCOMPARE(program.recorder.messages().first().text, kInvalidLocation);
    QCOMPARE(program.recorder.messages().first().title, QStringLiteral("DivadedazOza5127"));
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    QCOMPARE(QApplication::focusWidget(), &txtCamino(*window));
    QCOMPARE(txtCamino(*window).text(), invalid);
    QCOMPARE(storedCamino(program.db()), linked);
    QCOMPARE(linkDefinitions(program.db()), linkDefinitionsTo(linked));
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("Ley5127"));
}

void LocationAreaTest::trailingSeparators_data() {
    const QString separator = QDir::separator();
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("storedSuffix");
    QTest::newRow("one") << separator << QString();
    QTest::newRow("two") << separator + separator << separator;
}

void LocationAreaTest::trailingSeparators() {
    QFETCH(QString, suffix);
    QFETCH(QString, storedSuffix);
    SystemFolders systems;
    const QString folder = systems.complete(QStringLiteral("Ley5127"));
    ScratchProgram program;
    const auto window = program.applicationWindow();
    program.recorder.clear();

    typeFolder(*window, folder + suffix);
    program.link(*window);

    QVERIFY(program.recorder.messages().isEmpty());
    // The data folder is formed from the text as typed, so it holds a doubled separator.
    QCOMPARE(linkDefinitions(program.db()), linkDefinitionsTo(folder + suffix));
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("Ley5127"));
    QCOMPARE(storedCamino(program.db()), folder + storedSuffix);
    QCOMPARE(txtCamino(*window).text(), folder + storedSuffix);
    QVERIFY(!button(*window, "CmdVincular").isEnabled());
}

void LocationAreaTest::folderPickerSetsTextAndEnablesVincular_data() {
    QTest::addColumn<QString>("choice");
    QTest::newRow("Aceptar at once") << QStringLiteral("root");
    QTest::newRow("opened folder") << QStringLiteral("folder");
    QTest::newRow("Cancelar") << QStringLiteral("cancel");
    QTest::newRow("folder longer than the box") << QStringLiteral("long");
}

void LocationAreaTest::folderPickerSetsTextAndEnablesVincular() {
    QFETCH(QString, choice);
    SystemFolders systems;
    const QString folder = systems.complete(QStringLiteral("Ley5127"));
    const QString other = systems.complete(QStringLiteral("Otro"));
    const QString tooLong = systems.withoutData(QString(71, QLatin1Char('x')));
    ScratchProgram program;
    rememberFolder(program.db(), folder);
    const auto window = program.couponWindow();
    window->show();
    QVERIFY(!button(*window, "CmdVincular").isEnabled());

    QString picker;
    ley5127::testing::onNextModal([&](QWidget* modal) {
        picker = modal->objectName();
        auto& list = *modal->findChild<QTreeWidget*>(QStringLiteral("dirCarpeta"));
        if (choice == QLatin1String("folder")) {
            ley5127::testing::openFolderFromRoot(list, other);
        } else if (choice == QLatin1String("long")) {
            ley5127::testing::openFolderFromRoot(list, tooLong);
        }
        button(*modal, choice == QLatin1String("cancel") ? "cmdCancelar" : "cmdAceptar").click();
    });
    button(*window, "cmdUbicacion").click();

    QCOMPARE(picker, QStringLiteral("frmUbicacion"));
    const QString expectedText = choice == QLatin1String("root")
                                     ? QDir::toNativeSeparators(QDir::rootPath())
                                 : choice == QLatin1String("folder") ? other
                                                                     : folder;
    QCOMPARE(txtCamino(*window).text(), expectedText);
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    // A path the box cannot hold whole is refused rather than cut to another folder's name.
    QCOMPARE(program.recorder.messages().size(), choice == QLatin1String("long") ? 1 : 0);
    QCOMPARE(linkDefinitions(program.db()), linkDefinitionsTo(folder));
}

void LocationAreaTest::linkInOneWindowServesTheOther() {
    SystemFolders systems;
    const QString first = systems.complete(QStringLiteral("primero"));
    const QString second = systems.complete(QStringLiteral("segundo"));
    ScratchProgram program;
    {
        const auto application = program.applicationWindow();
        typeFolder(*application, first);
        program.link(*application);
    }
    program.recorder.clear();
    {
        const auto coupon = program.couponWindow();
        QVERIFY(program.recorder.messages().isEmpty());
        QVERIFY(!button(*coupon, "CmdVincular").isEnabled());
        QCOMPARE(txtCamino(*coupon).text(), first);
        QCOMPARE(linkedSystem(program.db()), QStringLiteral("primero"));
    }

    // A start-up never re-points definitions, even when the remembered folder is another one.
    ley5127::moratorium::GraboCamino(program.db(), ley5127::moratorium::kLey, second);
    const auto application = program.applicationWindow();
    QVERIFY(program.recorder.messages().isEmpty());
    QCOMPARE(txtCamino(*application).text(), second);
    QCOMPARE(linkDefinitions(program.db()), linkDefinitionsTo(first));
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("primero"));
}

void LocationAreaTest::damagedFileIsNamedNotTheFolder_data() {
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("start-up") << true;
    QTest::newRow("Vincular") << false;
}

void LocationAreaTest::damagedFileIsNamedNotTheFolder() {
    QFETCH(bool, atStartUp);
    SystemFolders systems;
    const QString damaged =
        systems.withDamagedFile(QStringLiteral("Ley5127"), QStringLiteral("t591Det.dbf"));
    ScratchProgram program;
    if (atStartUp) {
        rememberFolder(program.db(), damaged);
    }
    const auto window = program.applicationWindow();
    if (!atStartUp) {
        program.recorder.clear();
        typeFolder(*window, damaged);
        program.link(*window);
    }

    QCOMPARE(program.recorder.messages().size(), 1);
    const auto& message = program.recorder.messages().first();
    QCOMPARE(message.title, QStringLiteral("ARX"));
    QCOMPARE(message.icon, QMessageBox::Critical);
    QVERIFY2(message.text.startsWith(QStringLiteral("Error 3051 ")), qPrintable(message.text));
    QVERIFY2(
        message.text.contains(QDir::toNativeSeparators(ley5127::moratorium::RutaDatos(damaged) +
                                                       QStringLiteral("t591Det.dbf: not a dBASE"))),
        qPrintable(message.text));
    QVERIFY(button(*window, "CmdVincular").isEnabled());
    QVERIFY(linkDefinitions(program.db()).isEmpty());
}

void LocationAreaTest::unchangedLocationWritesNothing() {
    SystemFolders systems;
    ScratchProgram program;
    rememberFolder(program.db(), systems.complete(QStringLiteral("Ley5127")));
    {
        Programa parts;  // the program's modal boxes: this start-up shows none
        frmSolicitud first(program.db(), nullptr, parts.solicitudReports, parts.messages,
                           parts.presentations, *program.reads);
        ley5127::testing::waitForReads(*program.reads);
    }

    // Another program holds the write lock: a start-up that had to write would wait for it and
    // then report the busy database.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open_v2(program.local.mdbPath().toUtf8().constData(), &other,
                             SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto window = program.couponWindow();
    sqlite3_close(other);

    QVERIFY(program.recorder.messages().isEmpty());
    QVERIFY(!button(*window, "CmdVincular").isEnabled());
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("Ley5127"));
}

// A file server slow or out of reach (or a pass the reads make ahead) holds up the reads' thread,
// never the window: "Vincular" returns at once with the strip disabled and the rest of the window
// free, and the link is made and said when the read ends.
void LocationAreaTest::folderIsReadOnTheReadsThread() {
    SystemFolders systems;
    const QString folder = systems.complete(QStringLiteral("Ley5127"));
    ScratchProgram program;
    rememberFolder(program.db(), systems.withoutData(QStringLiteral("vacio")));
    const auto window = program.couponWindow();
    program.recorder.clear();
    typeFolder(*window, folder);

    ley5127::testing::Gate server;
    ley5127::testing::holdReadsAt(*program.reads, server);
    button(*window, "CmdVincular").click();
    QTest::qWait(ley5127::reads::view::ReadInProgress::kShowAfterMs + 100);
    for (const char* name : {"cmdUbicacion", "CmdVincular"}) {
        QVERIFY2(!button(*window, name).isEnabled(), name);
    }
    QVERIFY(!txtCamino(*window).isEnabled());
    QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("MskPresen"))->isEnabled());
    QVERIFY(!window->findChild<QProgressDialog*>());
    QCOMPARE(linkedSystem(program.db()), kNotLinked);

    server.open();
    ley5127::testing::waitForReads(*program.reads);
    QVERIFY(program.recorder.messages().isEmpty());
    QVERIFY(txtCamino(*window).isEnabled());
    QVERIFY(button(*window, "cmdUbicacion").isEnabled());
    QVERIFY(!button(*window, "CmdVincular").isEnabled());
    QCOMPARE(storedCamino(program.db()), folder);
    QCOMPARE(linkedSystem(program.db()), QStringLiteral("Ley5127"));
}

void LocationAreaTest::areaAlongTheTopOfBothWindows() {
    ScratchProgram program;
    const auto application = program.applicationWindow();
    const auto coupon = program.couponWindow();
    const QList<std::pair<QWidget*, QPoint>> windows = {{application.get(), QPoint(8, 8)},
                                                        {coupon.get(), QPoint(0, 0)}};
    for (const auto& [window, origin] : windows) {
        auto* label = window->findChild<QLabel*>(QStringLiteral("Label2"));
        QCOMPARE(label->text(), QStringLiteral("Ubicación Sistema Ley5127:"));
        QCOMPARE(label->mapTo(window, QPoint(0, 0)), origin + QPoint(0, 1));
        QCOMPARE(txtCamino(*window).maxLength(), 70);
        QCOMPARE(txtCamino(*window).mapTo(window, QPoint(0, 0)), origin + QPoint(163, 0));
        QCOMPARE(button(*window, "cmdUbicacion").text(), QStringLiteral("..."));
        QCOMPARE(button(*window, "cmdUbicacion").toolTip(),
                 QStringLiteral("Indique la carpeta donde se encuentra el Sistema de Moratorias"));
        QCOMPARE(button(*window, "CmdVincular").text(), QStringLiteral("Vincular"));
        QCOMPARE(button(*window, "CmdVincular").mapTo(window, QPoint(0, 0)),
                 origin + QPoint(300, 26));
    }
}

// Enter in a window's boxes must neither open the folder picker nor link: a dialog would make the
// strip's first button its default one.
void LocationAreaTest::enterPressesNoButtonOfTheStrip() {
    ScratchProgram program;
    const auto application = program.applicationWindow();
    const auto coupon = program.couponWindow();
    for (QWidget* window : QList<QWidget*>{application.get(), coupon.get()}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const qsizetype messagesBefore = program.recorder.messages().size();
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled()) {
                continue;
            }
            bool modalOpened = false;
            ley5127::testing::onNextModal(
                [&modalOpened](QWidget* modal) {
                    modalOpened = true;
                    modal->close();
                },
                300);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::qWait(350);
            QVERIFY2(!modalOpened, qPrintable(box->objectName()));
        }
        QCOMPARE(program.recorder.messages().size(), messagesBefore);
        window->close();
    }
}

QTEST_MAIN(LocationAreaTest)
#include "LocationAreaTest.moc"
