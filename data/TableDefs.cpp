#include "TableDefs.h"

#include "QuotedIdentifier.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "DbError.h"
#include "EngineErrors.h"
#include "ReadRetry.h"
#include "Statement.h"
#include "data/dbf/DbaseModule.h"

namespace ley5127::data {

namespace {

const QString kLinkTable = QStringLiteral("TablasVinculadas");
const QString kDbaseConnect = QStringLiteral("dBASE IV;");
const QString kDatabaseKey = QStringLiteral("DATABASE=");

bool linkTableExists(sqlite3* db) {
    Statement statement(db,
                        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                       "name = ?"),
                        {kLinkTable}, nullptr);
    return statement.step();
}

// The data folder of a connect text such as "dBASE IV;=DATABASE=C:\Ley5127\Datos\".
QString folderOf(const TableDef& def) {
    if (!def.connect.startsWith(kDbaseConnect, Qt::CaseInsensitive)) {
        throw DbError(3170, QStringLiteral("No se encontró un ISAM instalable apropiado para '%1'.")
                                .arg(def.connect.section(QLatin1Char(';'), 0, 0)));
    }
    const qsizetype key = def.connect.indexOf(kDatabaseKey, 0, Qt::CaseInsensitive);
    if (key < 0) {
        throw DbError(ErrorNumber::InvalidPath,
                      QStringLiteral("La cadena de conexión '%1' no indica la carpeta de datos.")
                          .arg(def.connect));
    }
    return def.connect.mid(key + kDatabaseKey.size());
}

}  // namespace

TableDefs::TableDefs(sqlite3* db, ReadRetry& retry) : db_(db), retry_(retry) {
    refresh();
}

void TableDefs::refresh() {
    names_.clear();
    Statement own(db_,
                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                 "substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"),
                  {}, nullptr);
    while (own.step()) {
        names_ << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(own.handle(), 0)));
    }
    if (!linkTableExists(db_)) {
        return;
    }
    Statement linked(db_, QStringLiteral("SELECT Name FROM %1 ORDER BY rowid").arg(kLinkTable), {},
                     nullptr);
    while (linked.step()) {
        names_ << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(linked.handle(), 0)));
    }
}

bool TableDefs::isLinked(const QString& name) const {
    if (!linkTableExists(db_)) {
        return false;
    }
    Statement statement(db_, QStringLiteral("SELECT 1 FROM %1 WHERE Name = ?").arg(kLinkTable),
                        {name}, nullptr);
    return statement.step();
}

void TableDefs::attach(const TableDef& def) {
    const QString folder = folderOf(def);
    if (!QFileInfo(folder).isDir()) {
        throw DbError(ErrorNumber::InvalidPath,
                      QStringLiteral("'%1' no es una ruta válida. Asegúrese de que la ruta esté "
                                     "escrita correctamente.")
                          .arg(folder));
    }
    if (dbf::findDbfFile(folder, def.sourceTableName).isEmpty()) {
        throw DbError(ErrorNumber::ObjectNotFound,
                      QStringLiteral("No se encontró el objeto '%1.dbf' en '%2'.")
                          .arg(def.sourceTableName, folder));
    }
    const QString sql = QStringLiteral("CREATE VIRTUAL TABLE temp.%1 USING %2(%3)")
                            .arg(quotedIdentifier(def.name), QString::fromLatin1(dbf::kModuleName),
                                 dbf::dbaseModuleArguments(folder, def.sourceTableName));
    const QByteArray text = sql.toUtf8();
    // The header is read here: a file caught while it is written is waited for like a query.
    retry_.run([&] {
        const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
            if (message.contains(QStringLiteral("already exists"))) {
                throw DbError(3012, QStringLiteral("El objeto '%1' ya existe.").arg(def.name));
            }
            throw DbError(ErrorNumber::MalformedTable, message);
        }
    });
}

void TableDefs::append(const TableDef& def) {
    if (names_.contains(def.name, Qt::CaseInsensitive)) {
        throw DbError(3012, QStringLiteral("El objeto '%1' ya existe.").arg(def.name));
    }
    attach(def);
    try {
        Statement create(db_,
                         QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Name VARCHAR(64) NOT NULL "
                                        "PRIMARY KEY, Connect VARCHAR(255) NOT NULL, "
                                        "SourceTableName VARCHAR(64) NOT NULL)")
                             .arg(kLinkTable),
                         {}, attachFailures());
        create.step();
        Statement insert(db_,
                         QStringLiteral("INSERT INTO %1 (Name, Connect, SourceTableName) "
                                        "VALUES (?, ?, ?)")
                             .arg(kLinkTable),
                         {def.name, def.connect, def.sourceTableName}, attachFailures());
        insert.step();
        attached_.append(def);
    } catch (const DbError&) {
        const QByteArray drop =
            QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quotedIdentifier(def.name)).toUtf8();
        sqlite3_exec(db_, drop.constData(), nullptr, nullptr, nullptr);
        throw;
    }
    refresh();
}

void TableDefs::remove(const QString& name) {
    if (!isLinked(name)) {
        throw DbError(ErrorNumber::ItemNotFound,
                      QStringLiteral("Elemento no encontrado en esta colección: '%1'.").arg(name));
    }
    // Dropping the temporary table never reads its file, so a vanished folder does not matter.
    Statement drop(db_, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quotedIdentifier(name)),
                   {}, attachFailures());
    drop.step();
    Statement erase(db_, QStringLiteral("DELETE FROM %1 WHERE Name = ?").arg(kLinkTable), {name},
                    attachFailures());
    erase.step();
    std::erase_if(failures_, [&name](const auto& failure) {
        return failure.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    attached_.removeIf(
        [&name](const TableDef& def) { return def.name.compare(name, Qt::CaseInsensitive) == 0; });
    refresh();
}

QList<TableDef> TableDefs::storedDefs() const {
    QList<TableDef> stored;
    if (!linkTableExists(db_)) {
        return stored;
    }
    Statement rows(db_,
                   QStringLiteral("SELECT Name, Connect, SourceTableName FROM %1 ORDER BY rowid")
                       .arg(kLinkTable),
                   {}, nullptr);
    while (rows.step()) {
        auto text = [&rows](int column) {
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(rows.handle(), column)));
        };
        stored.append(TableDef{text(0), text(1), text(2)});
    }
    return stored;
}

bool TableDefs::followStored() {
    if (storedDefs() == attached_) {
        return false;
    }
    for (const TableDef& def : attached_) {
        const QByteArray drop =
            QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quotedIdentifier(def.name)).toUtf8();
        sqlite3_exec(db_, drop.constData(), nullptr, nullptr, nullptr);
    }
    attachAll();
    refresh();
    return true;
}

void TableDefs::attachAll() {
    failures_.clear();
    const QList<TableDef> stored = storedDefs();
    attached_ = stored;
    for (const TableDef& def : stored) {
        try {
            attach(def);
        } catch (const DbError& error) {
            failures_.emplace_back(def.name, error);
        }
    }
}

AttachFailureLookup TableDefs::attachFailures() const {
    return [this](const QString& table) { return attachFailure(table); };
}

QString TableDefs::linkedFile(const QString& name) const {
    if (!linkTableExists(db_)) {
        return {};
    }
    Statement row(
        db_,
        QStringLiteral("SELECT Connect, SourceTableName FROM %1 WHERE Name = ?").arg(kLinkTable),
        {name}, nullptr);
    if (!row.step()) {
        return {};
    }
    auto text = [&row](int column) {
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(row.handle(), column)));
    };
    const TableDef def{name, text(0), text(1)};
    try {
        return dbf::findDbfFile(folderOf(def), def.sourceTableName);
    } catch (const DbError&) {
        return {};
    }
}

const DbError* TableDefs::attachFailure(const QString& name) const {
    for (const auto& [failedName, error] : failures_) {
        if (failedName.compare(name, Qt::CaseInsensitive) == 0) {
            return &error;
        }
    }
    return nullptr;
}

}  // namespace ley5127::data
