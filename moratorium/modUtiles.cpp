#include "modUtiles.h"

#include <QDir>
#include <QFileInfo>

#include "SystemLocation.h"
#include "data/Database.h"

namespace ley5127::moratorium {

bool ExisteTabla(data::Database& db, const QString& name) {
    data::TableDefs& defs = db.tableDefs();
    defs.refresh();
    return defs.names().contains(name, Qt::CaseSensitive);
}

void VinculoTabla(data::Database& db, const QString& name, const QString& folder) {
    if (ExisteTabla(db, name)) {
        return;
    }
    data::TableDef def = db.tableDefs().createTableDef(name);
    def.connect = dbaseConnectText(folder);
    def.sourceTableName = name;
    db.tableDefs().append(def);
}

void BorroTabla(data::Database& db, const QString& name) {
    if (ExisteTabla(db, name)) {
        db.tableDefs().remove(name);
    }
}

namespace {

bool isVisibleFile(const QFileInfo& info) {
    return info.exists() && info.isFile() && !info.isHidden();
}

}  // namespace

bool ExisteArchivo(const QString& fileName, const QString& folder) {
    const QFileInfo exact(folder + fileName);
    if (isVisibleFile(exact)) {
        return true;
    }
    const QDir dir(exact.absolutePath());
    const QStringList entries = dir.entryList({exact.fileName()}, QDir::Files);
    for (const QString& entry : entries) {
        if (isVisibleFile(QFileInfo(dir.filePath(entry)))) {
            return true;
        }
    }
    return false;
}

void GraboCamino(data::Database& db, int ley, const QString& folder) {
    db.execute(QStringLiteral("UPDATE Camino SET cCamino = ? WHERE Ley = ?"), {folder, ley});
}

}  // namespace ley5127::moratorium
