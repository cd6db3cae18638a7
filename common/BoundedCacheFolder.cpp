#include "BoundedCacheFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace ley5127::common {

void BoundedCacheFolder::markUsed(QFile& file) {
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

void BoundedCacheFolder::trim() const {
    if (folder_.isEmpty()) {
        return;  // nothing kept (and QDir would list the working folder)
    }
    const QFileInfoList files = QDir(folder_).entryInfoList({pattern_}, QDir::Files, QDir::Time);
    std::int64_t total = 0;
    for (const QFileInfo& info : files) {  // newest first
        total += info.size();
        if (total > boundBytes_) {
            QFile::remove(info.absoluteFilePath());
        }
    }
}

}  // namespace ley5127::common
