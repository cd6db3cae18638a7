#include "TestDatabase.h"

#include <QDir>
#include <stdexcept>

#include "data/LocalDatabaseFile.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"

namespace ley5127::testing {

TestDatabase::TestDatabase() : folderPath_(dir_.path()) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    data::createLocalDatabaseFile(mdbPath(), QStringLiteral(LEY5127_SCHEMA_FILE));
}

QString TestDatabase::mdbPath() const {
    return path(QStringLiteral("RizUduvez.mdb"));
}

QString TestDatabase::path(const QString& relative) const {
    return QDir(folderPath_).filePath(relative);
}

data::Database& TestDatabase::db() {
    if (!db_) {
        db_ = data::Database::open(mdbPath(), data::Database::kBusyWait, nullptr, kTestSettle);
    }
    return *db_;
}

QString TestDatabase::linkMoratorium(const QList<DbfTable>& withRows) {
    const QString dataFolder = moratorium::RutaDatos(path(QStringLiteral("sistema")));
    writeDbfTables(dataFolder, moratoriumTables(withRows));
    for (const QString& table : moratorium::kLinkedTables) {
        moratorium::VinculoTabla(db(), table, dataFolder);
    }
    return dataFolder;
}

void TestDatabase::reopen() {
    db_.reset();
    db();
}

}  // namespace ley5127::testing
