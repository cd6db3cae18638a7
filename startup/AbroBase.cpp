#include "AbroBase.h"

#include <QDir>

#include "widgets/MessageBoxes.h"

namespace ley5127::startup {

QString openingErrorText(int number) {
    if (number == data::ErrorNumber::PasswordRejected) {
        return QStringLiteral("Error en la Clave de acceso al base de datos");
    }
    if (number == data::ErrorNumber::DatabaseBusy) {
        return QStringLiteral("Se produjo el error ") + QString::number(number) +
               QStringLiteral(": ") + data::kDatabaseBusyText;
    }
    return QStringLiteral("Se produjo el error ") + QString::number(number) +
           QStringLiteral(" al intentar abrir la Base de Datos");
}

std::unique_ptr<data::Database> AbroBase(const QString& stateFolder,
                                         const widgets::MessageBoxes& messages,
                                         std::chrono::milliseconds busyWait,
                                         std::shared_ptr<data::dbf::IndexCache> indexes) {
    try {
        return data::Database::open(QDir(stateFolder).filePath(kLocalDatabaseFile), busyWait,
                                    std::move(indexes), {}, data::Database::LinkedTables::Listed);
    } catch (const data::DbError& error) {
        messages.showPlainMessage(nullptr, openingErrorText(error.number()));
        return nullptr;
    }
}

}  // namespace ley5127::startup
