// The roots the folder picker offers: every drive Windows reports, each once, or the mounted
// volumes elsewhere; always the system drive's root.

#include <gtest/gtest.h>

#include <QDir>

#include "location/ComputerDrives.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

TEST(ComputerDrives, EveryRootOnceWithTheSystemDrive) {
    const QStringList roots = ley5127::location::computerDrives();
    EXPECT_TRUE(roots.contains(QDir::rootPath(), Qt::CaseInsensitive))
        << roots.join(u' ').toStdString();
    EXPECT_EQ(QStringList(roots).removeDuplicates(), 0);
    for (const QString& root : roots) {
#ifdef Q_OS_WIN
        EXPECT_TRUE(QDir(root).isRoot()) << root.toStdString();
#else
        // A mounted volume is a folder somewhere in the one tree.
        EXPECT_TRUE(QDir::isAbsolutePath(root) && QDir(root).exists()) << root.toStdString();
#endif
    }
}

#ifdef Q_OS_WIN
// Mapped network drives among them: Windows reports a mapped letter with the local ones.
TEST(ComputerDrives, AreTheDriveLettersWindowsReports) {
    QStringList letters;
    const DWORD present = GetLogicalDrives();
    for (int drive = 0; drive < 26; ++drive) {
        if ((present & (1u << drive)) != 0) {
            letters << QString(QChar(u'A' + drive)) + QStringLiteral(":/");
        }
    }
    QStringList roots = ley5127::location::computerDrives();
    roots.sort(Qt::CaseInsensitive);
    EXPECT_EQ(roots, letters);
}
#endif

}  // namespace
