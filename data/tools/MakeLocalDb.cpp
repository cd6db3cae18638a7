// Makes the program's local database from the shipped schema: make_local_db <file> <schema.sql>
#include <QCoreApplication>
#include <QTextStream>

#include "data/DbError.h"
#include "data/LocalDatabaseFile.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: make_local_db <database file> <schema file>\n";
        return 2;
    }
    try {
        ley5127::data::createLocalDatabaseFile(args.at(1), args.at(2));
    } catch (const ley5127::data::DbError& error) {
        err << error.number() << ' ' << error.description() << '\n';
        return 1;
    }
    return 0;
}
