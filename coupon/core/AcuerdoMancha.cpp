#include "AcuerdoMancha.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ArchivoMancha.h"
#include "common/StagedFile.h"
#include "moratorium/LeoManchas.h"

namespace ley5127::coupon::core {

namespace {

// The file's bytes when it is a regular file itself; null otherwise (a link is never read).
QByteArray regularFileBytes(const QString& path) {
    if (!common::isRegularFile(path)) {
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The staged pictures a killed process left behind; one younger than a minute may be another
// program's coupon under way.
void removeLeftStagedFiles(const QString& stateFolder) {
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir folder(stateFolder);
    for (const QFileInfo& left :
         folder.entryInfoList({kManchaFileName + QStringLiteral(".*.tmp")}, QDir::Files)) {
        if (left.lastModified() < old) {
            QFile::remove(left.absoluteFilePath());
        }
    }
}

}  // namespace

bool AcuerdoMancha(data::Database& db, const QString& stateFolder) {
    removeLeftStagedFiles(stateFolder);
    const QList<moratorium::ManchasRow> rows = moratorium::LeoManchas(db);
    if (rows.size() != 1 || rows.front().mancha.isNull()) {
        return false;  // no coupon picture to derive the file from: the file is left alone
    }
    const QByteArray picture = rows.front().mancha.toByteArray();
    if (picture.isEmpty() ||
        regularFileBytes(QDir(stateFolder).filePath(kManchaFileName)) == picture) {
        return false;
    }
    ArchivoMancha archivo(stateFolder, picture);
    archivo.replace();
    return true;
}

}  // namespace ley5127::coupon::core
