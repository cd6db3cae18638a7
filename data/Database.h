#pragma once

#include <QString>
#include <QVariantList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "DbError.h"
#include "ReadRetry.h"
#include "Recordset.h"
#include "RowStream.h"
#include "RowView.h"
#include "TableDefs.h"
#include "data/dbf/StampSettling.h"

struct sqlite3;

namespace ley5127::data {

namespace dbf {
class IndexCache;
struct PassWatch;
}  // namespace dbf

// The one open local database. Every value typed by the user reaches SQL as a bound parameter.
class Database {
  public:
    // How long a statement waits for another program that holds the file locked.
    static constexpr std::chrono::milliseconds kBusyWait{5000};

    // Opens an existing database file, never creating it. Throws DbError. Its dBASE tables take
    // their indexes from `indexes`, which every connection handed the same cache shares, so an
    // index built for one serves the others; without one, from a cache of this connection's own
    // that keeps nothing between runs (tests, tools). A dBASE file is read as settled once its
    // stamp has stood still for `settle` (data/dbf/StampSettling.h; shorter only in tests).
    // The linked tables are attached at once, or (LinkedTables::Listed) only listed, for a
    // connection that never reads them and must not wait on their folder, which may be a file
    // server out of reach; followStored attaches them when it is asked to.
    enum class LinkedTables { Attached, Listed };
    static std::unique_ptr<Database> open(const QString& path,
                                          std::chrono::milliseconds busyWait = kBusyWait,
                                          std::shared_ptr<dbf::IndexCache> indexes = nullptr,
                                          const dbf::SettleTimes& settle = {},
                                          LinkedTables links = LinkedTables::Attached);
    // The program's cache of dBASE indexes, made once for a run and handed to each connection it
    // opens: it keeps them between runs in the user's cache folder.
    static std::shared_ptr<dbf::IndexCache> userIndexCache();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::unique_ptr<Recordset> openRecordset(const QString& sql, RecordsetKind kind,
                                             const QVariantList& params = {});
    // The same, reading only the first rows now and the rest as the caller fetches them: a list
    // of thousands shown in a grid is ready as soon as its first screen is.
    std::unique_ptr<Recordset> openRecordsetOnDemand(const QString& sql, RecordsetKind kind,
                                                     const QVariantList& params = {});
    // Runs a read-only query and hands each row to `row` as it is stepped, copying nothing: a
    // long list read once into the caller's own form. When a dBASE file changed while it was
    // read, `restart` is called and the rows are handed again from the first.
    void readRows(const QString& sql, const QVariantList& params,
                  const std::function<void()>& restart,
                  const std::function<void(const RowView&)>& row);
    // The same, handed over a piece at a time: the first firstRows rows now (and again after
    // restart, as readRows does), the others by the stream's readMore, so that a list read over
    // a slow share is shown before it is all read.
    std::unique_ptr<RowStream> readRowsInPieces(const QString& sql, const QVariantList& params,
                                                int firstRows, const std::function<void()>& restart,
                                                const std::function<void(const RowView&)>& row);
    // Runs reads that must see one state of every dBASE file together (the queries of one
    // computation): when a file changes while they run, they all run again.
    void readTogether(const std::function<void()>& reads) { retry_->run(reads); }

    // Runs an action statement; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    TableDefs& tableDefs() { return *tableDefs_; }

    void beginTransaction();
    void commit();
    void rollback();

    // Statements run again because a dBASE file changed while they read it.
    std::uint64_t readRetries() const { return retry_->retries(); }
    const dbf::SettleTimes& settleTimes() const { return retry_->settle(); }
    // The cache of this connection's dBASE tables (tests and benchmarks read its figures).
    dbf::IndexCache& indexCache() const { return *indexes_; }
    // The same, for another connection to share (one of another thread).
    std::shared_ptr<dbf::IndexCache> sharedIndexCache() const { return indexes_; }
    // What this connection's long reads report and obey (data/dbf/PassWatch.h): set only by
    // the thread that uses the connection. A stop fails the statement with Interrupted.
    dbf::PassWatch& passWatch() { return *watch_; }

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

  private:
    Database(sqlite3* db, QString path, std::unique_ptr<ReadRetry> retry,
             std::shared_ptr<dbf::IndexCache> indexes, std::shared_ptr<dbf::PassWatch> watch);
    std::unique_ptr<Recordset> makeRecordset(const QString& sql, RecordsetKind kind,
                                             const QVariantList& params);

    sqlite3* db_;
    QString path_;
    std::unique_ptr<ReadRetry> retry_;
    std::shared_ptr<dbf::IndexCache> indexes_;
    std::shared_ptr<dbf::PassWatch> watch_;
    std::unique_ptr<TableDefs> tableDefs_;
};

// Commits on commit(); rolls back when it goes out of scope uncommitted.
class Transaction {
  public:
    explicit Transaction(Database& db) : db_(db) { db_.beginTransaction(); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

}  // namespace ley5127::data
