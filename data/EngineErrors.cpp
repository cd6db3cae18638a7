#include "EngineErrors.h"

#include <sqlite3.h>

namespace ley5127::data {

namespace {

// "no such table: main.t591Pres" -> "t591Pres"
QString missingTableName(const QString& message) {
    static const QString prefix = QStringLiteral("no such table: ");
    if (!message.startsWith(prefix)) {
        return {};
    }
    QString name = message.mid(prefix.size());
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        name = name.mid(dot + 1);
    }
    return name;
}

}  // namespace

QString tableNotFoundText(const QString& table) {
    return QStringLiteral(
               "No se encuentra la tabla o consulta de entrada '%1'. Asegúrese de que "
               "existe y de que su nombre está escrito correctamente.")
        .arg(table);
}

DbError engineError(sqlite3* db, int resultCode, const AttachFailureLookup& attachFailure) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const QString table = missingTableName(message);
    if (!table.isEmpty()) {
        if (const DbError* failure = attachFailure ? attachFailure(table) : nullptr) {
            return *failure;
        }
        return DbError(ErrorNumber::TableNotFound, tableNotFoundText(table));
    }
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_NOTADB) {
        return DbError(ErrorNumber::NotADatabase, message);
    }
    if (primary == SQLITE_CORRUPT) {
        return DbError(ErrorNumber::DatabaseDamaged, message);
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return DbError(ErrorNumber::DatabaseBusy, kDatabaseBusyText);
    }
    return DbError(ErrorNumber::EngineBase + primary, message);
}

DbError itemNotFound(const QString& column) {
    return DbError(ErrorNumber::ItemNotFound,
                   QStringLiteral("Elemento no encontrado en esta colección: '%1'.").arg(column));
}

}  // namespace ley5127::data
