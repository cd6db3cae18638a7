#pragma once

#include <QList>

#include "ManchasRow.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::moratorium {

// The rows of Manchas as they are.
QList<ManchasRow> LeoManchas(data::Database& db);

}  // namespace ley5127::moratorium
