#pragma once

#include <QString>
#include <memory>

#include "data/Database.h"

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::startup {

inline const QString kLocalDatabaseFile = QStringLiteral("RizUduvez.mdb");

// The message shown when the local database cannot be opened with this engine error number.
QString openingErrorText(int number);

// Opens the local database of the state folder, waiting up to busyWait for another program
// that holds it; its dBASE tables take their indexes from `indexes` (data::Database::open).
// The window's connection: the moratorium tables are read on the reads' thread, so it only lists
// them, and a start-up never waits on their folder. When it cannot be opened, shows the opening
// message and returns nothing; the caller then ends the program.
std::unique_ptr<data::Database> AbroBase(
    const QString& stateFolder, const widgets::MessageBoxes& messages,
    std::chrono::milliseconds busyWait = data::Database::kBusyWait,
    std::shared_ptr<data::dbf::IndexCache> indexes = nullptr);

}  // namespace ley5127::startup
