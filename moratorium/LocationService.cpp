#include "LocationService.h"

#include <algorithm>

#include "SystemLocation.h"
#include "data/Database.h"
#include "modUtiles.h"

namespace ley5127::moratorium {

QString LocationService::caminoRecordado() {
    auto camino = db_.openRecordset(QStringLiteral("SELECT * FROM Camino WHERE Ley = ?"),
                                    data::RecordsetKind::Dynaset, {kLey});
    if (camino->recordCount() == 0) {
        camino->addNew();
        camino->setField(QStringLiteral("Ley"), kLey);
        camino->setField(QStringLiteral("cCamino"), kDefaultSystemFolder);
        camino->update();
        return kDefaultSystemFolder;
    }
    return camino->field(QStringLiteral("cCamino")).toString();
}

void LocationService::recuerdoCamino(const QString& camino) {
    GraboCamino(db_, kLey, camino);
}

bool LocationService::esUbicacionValida(const QString& rutaDatos) {
    return ExisteArchivo(kMarkerFile, rutaDatos);
}

std::optional<data::DbError> LocationService::vinculoTablas(const QString& rutaDatos,
                                                            bool reemplazoExistentes) {
    try {
        // A start-up that finds every table linked writes nothing, so it neither waits for nor
        // blocks another program that holds the database.
        if (!reemplazoExistentes &&
            std::all_of(kLinkedTables.begin(), kLinkedTables.end(),
                        [this](const QString& tabla) { return ExisteTabla(db_, tabla); })) {
            return std::nullopt;
        }
        // One transaction, so that a file that cannot be attached leaves the earlier
        // definitions as they were instead of half replaced.
        data::Transaction transaction(db_);
        if (reemplazoExistentes) {
            for (const QString& tabla : kLinkedTables) {
                BorroTabla(db_, tabla);
            }
        }
        for (const QString& tabla : kLinkedTables) {
            VinculoTabla(db_, tabla, rutaDatos);
        }
        transaction.commit();
        return std::nullopt;
    } catch (const data::DbError& error) {
        db_.tableDefs().refresh();
        return error;
    }
}

FolderLink LocationService::vinculoCarpeta(const QString& rutaDatos, bool reemplazoExistentes) {
    if (!esUbicacionValida(rutaDatos)) {
        return {};
    }
    return {true, vinculoTablas(rutaDatos, reemplazoExistentes)};
}

bool LocationService::esUbicacionIncorrecta(const data::DbError& falla) {
    return falla.number() == data::ErrorNumber::ObjectNotFound ||
           falla.number() == data::ErrorNumber::InvalidPath;
}

}  // namespace ley5127::moratorium
