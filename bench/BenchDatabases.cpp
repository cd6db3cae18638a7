#include "BenchDatabases.h"

#include <sqlite3.h>

#include <QDir>
#include <stdexcept>

#include "data/LocalDatabaseFile.h"
#include "data/dbf/DbaseModule.h"

namespace ley5127::bench {

namespace {

void run(sqlite3* db, const QString& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(sql.toStdString() + ": " + text);
    }
}

QString connectText(const QString& folder) {
    return QStringLiteral("dBASE IV;=DATABASE=") + QDir::toNativeSeparators(folder + '/');
}

void link(data::Database& db, const QString& folder, const QString& table) {
    db.tableDefs().append({table, connectText(folder), table});
}

// The engine adapter never creates a database, nor does ATTACH on its connections.
void createEmptyDatabase(const QString& path) {
    sqlite3* created = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &created,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_close(created);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("cannot create " + path.toStdString());
    }
}

}  // namespace

BenchDatabases::BenchDatabases(QString dataFolder, QString scratchFolder)
    : dataFolder_(std::move(dataFolder)), scratchFolder_(std::move(scratchFolder)) {}

const QStringList& BenchDatabases::tables() {
    static const QStringList names{QStringLiteral("t591Pres"), QStringLiteral("t591Det"),
                                   QStringLiteral("t591Trib")};
    return names;
}

std::unique_ptr<data::Database> BenchDatabases::openScratch(const QString& fileName) const {
    // Made as the build makes the program's: an empty file is not a database the adapter opens.
    const QString path = scratchFolder_ + '/' + fileName;
    data::createLocalDatabaseFile(path, QStringLiteral(LEY5127_SCHEMA_FILE));
    return data::Database::open(path);
}

data::Database& BenchDatabases::linked() {
    if (!linked_) {
        linked_ = openScratch(QStringLiteral("linked.db"));
        for (const QString& table : tables()) {
            link(*linked_, dataFolder_, table);
        }
    }
    return *linked_;
}

data::Database& BenchDatabases::unindexed() {
    if (!unindexed_) {
        unindexed_ = openScratch(QStringLiteral("unindexed.db"));
        for (const QString& table : tables()) {
            run(unindexed_->handle(),
                QStringLiteral("CREATE VIRTUAL TABLE temp.%1 USING %2(%3)")
                    .arg(table, QString::fromLatin1(data::dbf::kModuleName),
                         data::dbf::dbaseModuleArguments(dataFolder_, table, false)));
        }
    }
    return *unindexed_;
}

data::Database& BenchDatabases::native() {
    if (!native_) {
        // Empty until the copies of the tables are attached into it.
        const QString path = scratchFolder_ + QStringLiteral("/native.db");
        createEmptyDatabase(path);
        sqlite3* source = linked().handle();
        run(source, QStringLiteral("ATTACH '%1' AS copy").arg(QString(path).replace('\'', "''")));
        for (const QString& table : tables()) {
            run(source, QStringLiteral("CREATE TABLE copy.%1 AS SELECT * FROM temp.%1").arg(table));
        }
        run(source, QStringLiteral("DETACH copy"));
        native_ = data::Database::open(path);
    }
    return *native_;
}

}  // namespace ley5127::bench
