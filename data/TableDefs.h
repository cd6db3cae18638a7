#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "DbError.h"
#include "EngineErrors.h"

struct sqlite3;

namespace ley5127::data {

class ReadRetry;

// A table definition as the program creates it: a name, the connect text
// ("dBASE IV;=DATABASE=" followed by the data folder) and the source table name.
struct TableDef {
    QString name;
    QString connect;
    QString sourceTableName;
    bool operator==(const TableDef&) const = default;
};

// The database's table definitions: its own tables and the linked ones. Linked definitions
// are rows of TablasVinculadas; each is attached as a temporary dBASE virtual table at every
// open, so the file never holds a schema entry that needs the module.
class TableDefs {
  public:
    TableDefs(sqlite3* db, ReadRetry& retry);

    void refresh();
    const QStringList& names() const { return names_; }
    bool isLinked(const QString& name) const;
    TableDef createTableDef(const QString& name) const { return TableDef{name, {}, {}}; }
    void append(const TableDef& def);  // throws DbError when the file cannot be attached
    void remove(const QString& name);  // works whether or not the folder still exists

    // Attaches every stored definition; those whose files cannot be read stay listed.
    void attachAll();
    // Attaches the stored definitions again when another connection changed them since they
    // were attached here (a folder linked by the window while this connection read for it);
    // true when it did.
    bool followStored();
    // The file a linked definition reads; empty when name is not linked or its file is gone.
    QString linkedFile(const QString& name) const;
    // Why a stored definition could not be attached at open; null when it is attached.
    const DbError* attachFailure(const QString& name) const;
    // The same, as statements take it for their errors.
    AttachFailureLookup attachFailures() const;

  private:
    void attach(const TableDef& def);
    QList<TableDef> storedDefs() const;

    sqlite3* db_;
    ReadRetry& retry_;
    QStringList names_;
    std::vector<std::pair<QString, DbError>> failures_;
    QList<TableDef> attached_;  // the stored definitions as attachAll found them
};

}  // namespace ley5127::data
