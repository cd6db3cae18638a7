#pragma once

#include <QString>
#include <memory>

#include "data/Database.h"

namespace ley5127::bench {

// A scratch program folder as the installer leaves it: a new RizUduvez.mdb whose six tables are
// linked to dataFolder and whose remembered location is the system folder above it.
std::unique_ptr<data::Database> makeProgramFolder(const QString& folder, const QString& dataFolder);

}  // namespace ley5127::bench
