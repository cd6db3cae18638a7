#pragma once

#include <QString>
#include <optional>

#include "data/DbError.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::moratorium {

// What checking and linking a data folder came to.
struct FolderLink {
    bool markerFound = false;              // false: a wrong location, nothing linked
    std::optional<data::DbError> failure;  // the link failed, the earlier links kept
};

// Where the moratorium system lives, as the local database remembers it, and the links of its
// six tables. The definitions live in the local database, so a link made in one window serves
// the other and later runs.
class LocationService {
  public:
    explicit LocationService(data::Database& db) : db_(db) {}

    // The remembered system folder; the first call on a new database stores the default one.
    QString caminoRecordado();
    // Remembers the system folder.
    void recuerdoCamino(const QString& camino);
    // Whether the data folder holds the moratorium system's marker file.
    static bool esUbicacionValida(const QString& rutaDatos);
    // Links the six tables of the data folder: every one again, or only those not linked yet.
    // All six or none: the error when one cannot be attached, the earlier links left as they
    // were.
    std::optional<data::DbError> vinculoTablas(const QString& rutaDatos, bool reemplazoExistentes);
    // The marker file checked, then the six tables linked as vinculoTablas does: everything a
    // link reads of the folder, which may be on a file server slow or out of reach.
    FolderLink vinculoCarpeta(const QString& rutaDatos, bool reemplazoExistentes);
    // Whether a failed link means a wrong location (a missing file or folder) rather than a
    // damaged file, a file being written or a busy database.
    static bool esUbicacionIncorrecta(const data::DbError& falla);

  private:
    data::Database& db_;
};

}  // namespace ley5127::moratorium
