#include "ComputerDrives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace ley5127::location {

QStringList computerDrives() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) {
        roots.append(drive.absolutePath());
    }
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        roots.append(volume.rootPath());
    }
#endif
    roots.removeDuplicates();
    roots.sort(Qt::CaseInsensitive);
    if (!roots.contains(QDir::rootPath(), Qt::CaseInsensitive)) {
        roots.prepend(QDir::rootPath());
    }
    return roots;
}

}  // namespace ley5127::location
