#include "StateFolderCheck.h"

#include <QDir>
#include <QFileInfo>

#include "AbroBase.h"

namespace ley5127::app {

namespace {

QString cannotWrite(const QString& path, const QString& folder) {
    return QStringLiteral(
               "No tiene permiso para modificar %1. Pida al administrador del equipo que le dé "
               "permiso de escritura sobre la carpeta %2 y sus archivos (en Linux, que lo "
               "incorpore al grupo ley5127) y vuelva a iniciar la sesión.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder));
}

}  // namespace

QString stateFolderProblem(const QString& stateFolder) {
    const QFileInfo database(QDir(stateFolder).filePath(kLocalDatabaseFile));
    if (!database.exists()) {
        return {};
    }
    if (!database.isWritable()) {
        return cannotWrite(database.filePath(), stateFolder);
    }
    // The engine writes its journal beside the database, and mancha.bmp is replaced there.
    if (!QFileInfo(stateFolder).isWritable()) {
        return cannotWrite(stateFolder, stateFolder);
    }
    return {};
}

}  // namespace ley5127::app
