#pragma once

#include <QVariant>

namespace ley5127::moratorium {

// One row of Manchas as stored.
struct ManchasRow {
    QVariant nPresen;
    QVariant barra;
    QVariant mancha;
};

}  // namespace ley5127::moratorium
