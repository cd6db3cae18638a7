// Makes the program's local database from the shipped schema:
//   make_local_db <file> <schema.sql> [<system folder>]
// With a system folder, the remembered location starts there (the demo installation does this).
#include <QCoreApplication>
#include <QTextStream>

#include "data/Database.h"
#include "data/LocalDatabaseFile.h"
#include "moratorium/SystemLocation.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3 && args.size() != 4) {
        err << "usage: make_local_db <database file> <schema file> [<system folder>]\n";
        return 2;
    }
    try {
        ley5127::data::createLocalDatabaseFile(args.at(1), args.at(2));
        if (args.size() == 4) {
            auto db = ley5127::data::Database::open(args.at(1));
            db->execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (?, ?)"),
                        {ley5127::moratorium::kLey, args.at(3)});
        }
    } catch (const ley5127::data::DbError& error) {
        err << error.number() << ' ' << error.description() << '\n';
        return 1;
    }
    return 0;
}
