#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "DbfFixture.h"
#include "TestSettle.h"
#include "data/Database.h"

namespace ley5127::testing {

// A scratch program folder holding a fresh RizUduvez.mdb made from the shipped schema, opened
// with kTestSettle.
class TestDatabase {
  public:
    TestDatabase();
    const QString& folder() const { return folderPath_; }
    QString mdbPath() const;
    QString path(const QString& relative) const;  // a path inside the scratch folder
    data::Database& db();                         // opened on first use
    void reopen();                                // closes and opens the file again
    void close() { db_.reset(); }                 // the next db() opens it again
    // Writes the six moratorium tables (empty but for the rows given) into <folder>/sistema/Datos
    // and links them; returns the data folder.
    QString linkMoratorium(const QList<DbfTable>& withRows);

  private:
    QTemporaryDir dir_;
    QString folderPath_;
    std::unique_ptr<data::Database> db_;
};

}  // namespace ley5127::testing
