#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "data/Database.h"

namespace ley5127::bench {

// The connections the benchmarks compare, each a scratch local database on the same data folder.
class BenchDatabases {
  public:
    BenchDatabases(QString dataFolder, QString scratchFolder);

    // The program's way: the tables linked by their definitions, equality indexes on.
    data::Database& linked();
    // The same files with the module's equality indexes switched off.
    data::Database& unindexed();
    // The rows of the linked tables copied into native tables of the same names, so that the
    // same query text runs on both; made on first use.
    data::Database& native();

    static const QStringList& tables();

  private:
    std::unique_ptr<data::Database> openScratch(const QString& fileName) const;

    QString dataFolder_;
    QString scratchFolder_;
    std::unique_ptr<data::Database> linked_;
    std::unique_ptr<data::Database> unindexed_;
    std::unique_ptr<data::Database> native_;
};

}  // namespace ley5127::bench
