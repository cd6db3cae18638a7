#pragma once

#include <QString>
#include <memory>

#include "data/Database.h"

namespace ley5127::bench {

// A scratch program folder as the installer leaves it: a new RizUduvez.mdb whose six tables are
// linked to dataFolder and whose remembered location is the system folder above it. Its tables
// take their indexes from `indexes` (data::Database::open).
std::unique_ptr<data::Database> makeProgramFolder(
    const QString& folder, const QString& dataFolder,
    std::shared_ptr<data::dbf::IndexCache> indexes = nullptr);

}  // namespace ley5127::bench
