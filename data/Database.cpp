#include "Database.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "EngineErrors.h"
#include "SqlFunctions.h"
#include "Statement.h"
#include "common/StagedFile.h"
#include "data/dbf/DbaseModule.h"
#include "data/dbf/FileReads.h"
#include "data/dbf/IndexCache.h"
#include "data/dbf/IndexStore.h"
#include "data/dbf/PassWatch.h"

namespace ley5127::data {

namespace {

// Rows read at once by openRecordsetOnDemand: more than a grid shows on one screen.
constexpr int kFirstRowsOnDemand = 256;

DbError cannotOpen(const QString& path) {
    return DbError(ErrorNumber::MalformedTable,
                   QStringLiteral("No se puede abrir el archivo '%1'. Puede estar "
                                  "en uso o no tener permiso para leerlo.")
                       .arg(path));
}

[[noreturn]] void failOpen(sqlite3* db, int rc, const QString& path) {
    const int primary = rc & 0xff;
    DbError error =
        primary == SQLITE_NOTADB
            ? DbError(ErrorNumber::NotADatabase,
                      QStringLiteral("Formato de base de datos no reconocido '%1'.").arg(path))
        : primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ? cannotOpen(path)
                                                               : engineError(db, rc);
    sqlite3_close(db);
    throw error;
}

constexpr int kStepsBetweenStopChecks = 1000;

int stopWhenAsked(void* watch) {
    const auto& w = *static_cast<const dbf::PassWatch*>(watch);
    return w.stopRequested && w.stopRequested() ? 1 : 0;
}

}  // namespace

std::unique_ptr<Database> Database::open(const QString& path, std::chrono::milliseconds busyWait,
                                         std::shared_ptr<dbf::IndexCache> indexes,
                                         const dbf::SettleTimes& settle, LinkedTables links) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw DbError(ErrorNumber::FileNotFound,
                      QStringLiteral("No se encontró el archivo '%1'.").arg(path));
    }
    // The state folder is shared by a group: a link planted under the database's name is never
    // followed, nor is anything but a regular file opened (the engine's journal beside it is
    // never followed either).
    if (!common::isRegularFile(path)) {
        throw cannotOpen(path);
    }
    sqlite3* db = nullptr;
    // Never SQLITE_OPEN_CREATE: the program works only on a database made by the installer.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        failOpen(db, rc, path);
    }
    // Before the first read: another program committing at this moment must be waited for.
    sqlite3_busy_timeout(db, static_cast<int>(busyWait.count()));
    // sqlite3_open_v2 reads nothing; the first look at the schema tells a foreign file apart.
    int objects = 0;
    sqlite3_stmt* count = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(count);
        if (rc == SQLITE_ROW) {
            objects = sqlite3_column_int(count, 0);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(count);
    }
    if (rc != SQLITE_OK) {
        failOpen(db, rc, path);
    }
    // The installer's database always holds its tables; one with none (a file emptied by a
    // failed copy or a full disk) is damaged, not a database whose tables are missing.
    if (objects == 0) {
        sqlite3_close(db);
        throw DbError(
            ErrorNumber::DatabaseDamaged,
            QStringLiteral("La base de datos '%1' está dañada: no contiene tablas.").arg(path));
    }
    auto reads = std::make_shared<dbf::FileReads>(settle);
    auto watch = std::make_shared<dbf::PassWatch>();
    if (!indexes) {
        indexes = std::make_shared<dbf::IndexCache>();
    }
    rc = registerSqlFunctions(db);
    if (rc == SQLITE_OK) {
        rc = dbf::registerDbaseModule(db, indexes, reads, {}, watch);
    }
    // Between the steps of any statement, so that a long scan stops as soon as it is asked to.
    sqlite3_progress_handler(db, kStepsBetweenStopChecks, stopWhenAsked, watch.get());
    if (rc != SQLITE_OK) {
        failOpen(db, rc, path);
    }
    std::unique_ptr<Database> database(new Database(db, path,
                                                    std::make_unique<ReadRetry>(std::move(reads)),
                                                    std::move(indexes), std::move(watch)));
    if (links == LinkedTables::Attached) {
        database->tableDefs_->attachAll();
    }
    return database;
}

std::shared_ptr<dbf::IndexCache> Database::userIndexCache() {
    return std::make_shared<dbf::IndexCache>(dbf::IndexStore::defaultFolder());
}

Database::Database(sqlite3* db, QString path, std::unique_ptr<ReadRetry> retry,
                   std::shared_ptr<dbf::IndexCache> indexes, std::shared_ptr<dbf::PassWatch> watch)
    : db_(db),
      path_(std::move(path)),
      retry_(std::move(retry)),
      indexes_(std::move(indexes)),
      watch_(std::move(watch)),
      tableDefs_(std::make_unique<TableDefs>(db, *retry_)) {}

Database::~Database() {
    tableDefs_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, RecordsetKind kind,
                                                   const QVariantList& params) {
    std::unique_ptr<Recordset> recordset;
    retry_->run([&] {
        recordset = makeRecordset(sql, kind, params);
        recordset->fetchAll();
    });
    return recordset;
}

std::unique_ptr<Recordset> Database::openRecordsetOnDemand(const QString& sql, RecordsetKind kind,
                                                           const QVariantList& params) {
    std::unique_ptr<Recordset> recordset;
    const auto run = retry_->run([&] {
        recordset = makeRecordset(sql, kind, params);
        recordset->fetchMore(kFirstRowsOnDemand);
    });
    ReadRetry& retry = *retry_;
    recordset->guardLaterFetches(
        [&retry, run](const std::function<void()>& fetch) { retry.readMore(run, fetch); });
    return recordset;
}

void Database::readRows(const QString& sql, const QVariantList& params,
                        const std::function<void()>& restart,
                        const std::function<void(const RowView&)>& row) {
    retry_->run([&] {
        restart();
        Statement statement(db_, sql, params, tableDefs_->attachFailures());
        const RowView view(statement.handle());
        while (statement.step()) {
            row(view);
        }
    });
}

std::unique_ptr<RowStream> Database::readRowsInPieces(
    const QString& sql, const QVariantList& params, int firstRows,
    const std::function<void()>& restart, const std::function<void(const RowView&)>& row) {
    std::unique_ptr<Statement> rest;
    auto run = retry_->run(
        [&] {
            restart();
            rest = std::make_unique<Statement>(db_, sql, params, tableDefs_->attachFailures());
            if (!RowStream::stepRows(*rest, firstRows, row)) {
                rest.reset();
            }
        },
        true);
    return std::make_unique<RowStream>(*retry_, std::move(run), std::move(rest));
}

std::unique_ptr<Recordset> Database::makeRecordset(const QString& sql, RecordsetKind kind,
                                                   const QVariantList& params) {
    auto statement = std::make_unique<Statement>(db_, sql, params, tableDefs_->attachFailures());
    sqlite3_stmt* stmt = statement->handle();
    const int columnCount = sqlite3_column_count(stmt);
    QStringList columns;
    QStringList baseTables;
    QStringList baseColumns;
    for (int i = 0; i < columnCount; ++i) {
        columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
        baseTables << QString::fromUtf8(sqlite3_column_table_name(stmt, i));
        baseColumns << QString::fromUtf8(sqlite3_column_origin_name(stmt, i));
    }
    return std::make_unique<Recordset>(db_, kind, std::move(columns), std::move(baseTables),
                                       std::move(baseColumns), std::move(statement));
}

int Database::execute(const QString& sql, const QVariantList& params) {
    auto statement = std::make_unique<Statement>(db_, sql, params, tableDefs_->attachFailures());
    const auto runOut = [this](Statement& run) {
        while (run.step()) {
        }
        return sqlite3_changes(db_);
    };
    if (sqlite3_stmt_readonly(statement->handle()) == 0) {
        return runOut(*statement);  // a statement that writes runs once: only reads are repeated
    }
    int changed = 0;
    retry_->run([&] {
        // The first attempt runs the statement prepared above, every later one a new one.
        const std::unique_ptr<Statement> attempt =
            statement ? std::move(statement)
                      : std::make_unique<Statement>(db_, sql, params, tableDefs_->attachFailures());
        changed = runOut(*attempt);
    });
    return changed;
}

void Database::beginTransaction() {
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}
void Database::commit() {
    execute(QStringLiteral("COMMIT"));
}
void Database::rollback() {
    execute(QStringLiteral("ROLLBACK"));
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.rollback();
        } catch (const DbError&) {
            // Nothing more can be done while unwinding; SQLite rolls back on close anyway.
        }
    }
}

void Transaction::commit() {
    db_.commit();
    done_ = true;
}

}  // namespace ley5127::data
