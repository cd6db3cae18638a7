#pragma once

#include <QString>

namespace ley5127::data {

// Makes a new local database file from a schema script. Used by the build (the program itself
// never creates its database) and by tests. Throws DbError; refuses to replace an existing file.
void createLocalDatabaseFile(const QString& path, const QString& schemaFile);

}  // namespace ley5127::data
