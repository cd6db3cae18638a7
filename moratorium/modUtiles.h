#pragma once

#include <QString>

namespace ley5127::data {
class Database;
}

namespace ley5127::moratorium {

// Whether a table definition of exactly this name (letter case included) exists.
bool ExisteTabla(data::Database& db, const QString& name);

// Links <name>.dbf of folder as the table name, unless a definition of that name exists.
void VinculoTabla(data::Database& db, const QString& name, const QString& folder);

// Removes the definition of that name when there is one.
void BorroTabla(data::Database& db, const QString& name);

// Whether folder followed by fileName names an existing ordinary, visible file. On a
// case-sensitive file system the name is matched without regard to letter case.
bool ExisteArchivo(const QString& fileName, const QString& folder);

// Stores the system folder of a law in Camino; the text is bound, never spliced into SQL.
void GraboCamino(data::Database& db, int ley, const QString& folder);

}  // namespace ley5127::moratorium
