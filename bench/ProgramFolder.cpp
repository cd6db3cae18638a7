#include "ProgramFolder.h"

#include <QDir>

#include "data/LocalDatabaseFile.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"

namespace ley5127::bench {

std::unique_ptr<data::Database> makeProgramFolder(const QString& folder, const QString& dataFolder,
                                                  std::shared_ptr<data::dbf::IndexCache> indexes) {
    const QString mdb = QDir(folder).filePath(QStringLiteral("RizUduvez.mdb"));
    data::createLocalDatabaseFile(mdb, QStringLiteral(LEY5127_SCHEMA_FILE));
    auto db = data::Database::open(mdb, data::Database::kBusyWait, std::move(indexes));
    for (const QString& table : moratorium::kLinkedTables) {
        moratorium::VinculoTabla(*db, table, dataFolder);
    }
    QDir systemFolder(dataFolder);
    systemFolder.cdUp();
    db->execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (?, ?)"),
                {moratorium::kLey, QDir::toNativeSeparators(systemFolder.path())});
    return db;
}

}  // namespace ley5127::bench
