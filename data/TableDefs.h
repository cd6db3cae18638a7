#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

namespace ley5127::data {

// A table definition as the program creates it: a name, the connect text
// ("dBASE IV;=DATABASE=" followed by the data folder) and the source table name.
struct TableDef {
    QString name;
    QString connect;
    QString sourceTableName;
};

// The database's table definitions: its own tables and the linked ones. Linked definitions
// are rows of MSysLinkedTables; each is attached as a temporary dBASE virtual table at every
// open, so the file never holds a schema entry that needs the module.
class TableDefs {
public:
    explicit TableDefs(sqlite3* db);

    void refresh();
    const QStringList& names() const { return names_; }
    bool isLinked(const QString& name) const;
    TableDef createTableDef(const QString& name) const { return TableDef{name, {}, {}}; }
    void append(const TableDef& def);  // throws DbError when the file cannot be attached
    void remove(const QString& name);  // works whether or not the folder still exists

    // Attaches every stored definition; those whose files cannot be read stay listed.
    void attachAll();
    // The reason a stored definition could not be attached, empty when it is attached.
    QString attachFailure(const QString& name) const;

private:
    void attach(const TableDef& def);

    sqlite3* db_;
    QStringList names_;
    QStringList failedNames_;
    QStringList failures_;
};

}  // namespace ley5127::data
