#include "LocalDatabaseFile.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "DbError.h"

namespace ley5127::data {

void createLocalDatabaseFile(const QString& path, const QString& schemaFile) {
    if (QFileInfo::exists(path)) {
        throw DbError(3012, QStringLiteral("El archivo '%1' ya existe.").arg(path));
    }
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly)) {
        throw DbError(ErrorNumber::FileNotFound,
                      QStringLiteral("No se encontró el archivo '%1'.").arg(schemaFile));
    }
    const QByteArray script = schema.readAll();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    }
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        throw DbError(ErrorNumber::EngineBase + (rc & 0xff), message);
    }
}

}  // namespace ley5127::data
