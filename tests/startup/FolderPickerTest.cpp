/*
 * Exercises the folder picker with mouse and key events over scratch folders that stand in for
 * drives. Two tests go through the static ElijoCarpeta, which blocks in a modal dialog, so what
 * the user does is registered with onNextModal beforehand. The others build the form with their
 * own list of drives and read carpetaActual after each step. A folder becomes the current one only
 * when opened, by a double click or through the drive box; a single click just moves the
 * selection.
 */
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "FolderListDriver.h"
#include "ModalDriver.h"
#include "location/frmUbicacion.h"

using ley5127::location::frmUbicacion;
using ley5127::testing::clickFolder;
using ley5127::testing::folderItem;

namespace {

// The iterator visits parents before their children, so the result reads from the root downwards,
// the order the expected list is built in.
QStringList captions(QTreeWidget& list) {
    QStringList all;
    for (QTreeWidgetItemIterator it(&list); *it; ++it) {
        all << (*it)->text(0);
    }
    return all;
}

// A scratch "drive" holding Ley5127/Datos and Otros.
struct ScratchDrive {
    ScratchDrive() {
        QDir(dir.path()).mkpath(QStringLiteral("Ley5127/Datos"));
        QDir(dir.path()).mkpath(QStringLiteral("Otros"));
    }
    // Cleaned and with native separators, to equal the text the picker gives; with no argument it
    // is the root of the scratch drive.
    QString path(const QString& relative = {}) const {
        return QDir::toNativeSeparators(
            QDir::cleanPath(relative.isEmpty() ? dir.path() : dir.filePath(relative)));
    }
    // Removes the folders on destruction. Tests declare the drive before the picker, so the picker
    // goes first.
    QTemporaryDir dir;
};

}  // namespace

// Qt Test runs the private slots one by one; a slot ending in _data fills the rows for the test of
// the same name and is run before it.
class FolderPickerTest : public QObject {
    Q_OBJECT

  private slots:
    void acceptAtOnceReturnsSystemDriveRoot();
    void cancelHandsBackNothing_data();
    void cancelHandsBackNothing();
    void onlyAnOpenedFolderIsReturned();
    void listShowsFoldersAboveAndBelow();
    void changingDriveOpensItsRoot();
    void unreadableDriveKeepsDriveAndFolder();
    void typedShareOpensAndJoinsTheDrives();
};

void FolderPickerTest::acceptAtOnceReturnsSystemDriveRoot() {
    QString caption;
    QSize size;
    QString drive;
    // Values are copied out here and compared after the dialog is closed: a failed QCOMPARE
    // returns from the function it is in, which would be this lambda, before the click that ends
    // the dialog.
    ley5127::testing::onNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        size = modal->size();
        drive = modal->findChild<QComboBox*>(QStringLiteral("drvUnidad"))->currentText();
        modal->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    });
    const std::optional<QString> chosen = frmUbicacion::ElijoCarpeta(nullptr);

    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    QCOMPARE(chosen, std::optional<QString>(root));
    QCOMPARE(drive, root);
    QCOMPARE(caption, QStringLiteral("Ubicación del Sistema"));
    QCOMPARE(size, QSize(280, 228));
}

void FolderPickerTest::cancelHandsBackNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancelar") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void FolderPickerTest::cancelHandsBackNothing() {
    QFETCH(QString, how);
    ley5127::testing::onNextModal([&](QWidget* modal) {
        if (how == QLatin1String("button")) {
            modal->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            modal->close();
        }
    });
    // A missing value, not an empty path, is the sign of a cancelled choice, whichever of the
    // three ways was used.
    QCOMPARE(frmUbicacion::ElijoCarpeta(nullptr), std::nullopt);
}

void FolderPickerTest::onlyAnOpenedFolderIsReturned() {
    ScratchDrive drive;
    frmUbicacion picker(nullptr, {drive.path()});
    picker.show();
    auto& list = *picker.findChild<QTreeWidget*>(QStringLiteral("dirCarpeta"));

    clickFolder(list, folderItem(list, QStringLiteral("Ley5127")), false);
    QCOMPARE(list.currentItem()->text(0), QStringLiteral("Ley5127"));
    QCOMPARE(picker.carpetaActual(), drive.path());

    // Items are looked up again by caption instead of being kept, so the test does not rely on
    // pointers surviving the opening of a folder. Datos is then selected but not opened, so the
    // answer stays at Ley5127.
    clickFolder(list, folderItem(list, QStringLiteral("Ley5127")), true);
    clickFolder(list, folderItem(list, QStringLiteral("Datos")), false);
    QCOMPARE(picker.carpetaActual(), drive.path(QStringLiteral("Ley5127")));
}

void FolderPickerTest::listShowsFoldersAboveAndBelow() {
    ScratchDrive drive;
    frmUbicacion picker(nullptr, {drive.path()});
    picker.show();
    auto& list = *picker.findChild<QTreeWidget*>(QStringLiteral("dirCarpeta"));
    clickFolder(list, folderItem(list, QStringLiteral("Ley5127")), true);

    // The chain from the root down to the opened folder, then its subfolders.
    QStringList expected{QDir::toNativeSeparators(QDir::rootPath())};
    // With a scratch drive at /tmp/x the list would read /, tmp, x, Ley5127, Datos. Otros, a
    // sibling of the opened folder, is not in it.
    expected << ley5127::testing::foldersBelowRoot(drive.path(QStringLiteral("Ley5127")))
             << QStringLiteral("Datos");
    QCOMPARE(captions(list), expected);
    QCOMPARE(list.currentItem()->text(0), QStringLiteral("Ley5127"));

    // Opening a folder above goes back up.
    clickFolder(list, folderItem(list, QDir(drive.path()).dirName()), true);
    QCOMPARE(picker.carpetaActual(), drive.path());
    QVERIFY(folderItem(list, QStringLiteral("Otros")));
}

void FolderPickerTest::changingDriveOpensItsRoot() {
    ScratchDrive first;
    ScratchDrive second;
    frmUbicacion picker(nullptr, {first.path(), second.path()});
    auto& drives = *picker.findChild<QComboBox*>(QStringLiteral("drvUnidad"));
    QCOMPARE(picker.carpetaActual(), first.path());

    drives.setCurrentIndex(1);
    QCOMPARE(picker.carpetaActual(), second.path());
}

void FolderPickerTest::unreadableDriveKeepsDriveAndFolder() {
    ScratchDrive readable;
    // This path is named but not created, which gives the effect of a drive without a disc.
    const QString noMedium = readable.path(QStringLiteral("no-medium-here"));
    frmUbicacion picker(nullptr, {readable.path(), noMedium});
    picker.show();
    auto& drives = *picker.findChild<QComboBox*>(QStringLiteral("drvUnidad"));
    auto& list = *picker.findChild<QTreeWidget*>(QStringLiteral("dirCarpeta"));
    clickFolder(list, folderItem(list, QStringLiteral("Otros")), true);

    drives.setCurrentIndex(1);
    // Box and folder must agree after the failure: the index returns to 0 and the open folder is
    // still Otros, not the root of its drive.
    QCOMPARE(drives.currentIndex(), 0);
    QCOMPARE(picker.carpetaActual(), readable.path(QStringLiteral("Otros")));
    QCOMPARE(list.currentItem()->text(0), QStringLiteral("Otros"));
}

// A server's share is typed in the drive box (here a scratch folder stands for it); Enter opens
// it, a share that cannot be reached leaves the picker where it was, and a drive already offered
// is chosen rather than added twice.
void FolderPickerTest::typedShareOpensAndJoinsTheDrives() {
    ScratchDrive drive;
    ScratchDrive share;
    frmUbicacion picker(nullptr, {drive.path()});
    picker.show();
    auto& drives = *picker.findChild<QComboBox*>(QStringLiteral("drvUnidad"));
    auto& list = *picker.findChild<QTreeWidget*>(QStringLiteral("dirCarpeta"));
    // Selecting first makes the typed text replace the current drive instead of adding to it;
    // Return then submits it.
    const auto type = [&drives](const QString& text) {
        drives.lineEdit()->selectAll();
        QTest::keyClicks(drives.lineEdit(), text);
        QTest::keyClick(drives.lineEdit(), Qt::Key_Return);
    };

    type(share.path(QStringLiteral("Ley5127")));
    QCOMPARE(picker.carpetaActual(), share.path(QStringLiteral("Ley5127")));
    QCOMPARE(drives.count(), 2);
    QCOMPARE(drives.currentText(), share.path(QStringLiteral("Ley5127")));
    QVERIFY(folderItem(list, QStringLiteral("Datos")));
    QVERIFY(picker.isVisible());  // Enter opened the folder; it chose nothing

    type(share.path(QStringLiteral("servidor-apagado")));
    QCOMPARE(picker.carpetaActual(), share.path(QStringLiteral("Ley5127")));
    QCOMPARE(drives.count(), 2);
    QCOMPARE(drives.currentText(), share.path(QStringLiteral("Ley5127")));

    type(drive.path());
    QCOMPARE(drives.count(), 2);
    QCOMPARE(drives.currentIndex(), 0);
    QCOMPARE(picker.carpetaActual(), drive.path());
}

// Creates the QApplication the widgets need and runs the slots. The moc include after it is needed
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(FolderPickerTest)
#include "FolderPickerTest.moc"
