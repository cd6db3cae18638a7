#pragma once

#include <QString>

namespace ley5127::lookup {

// What the search dialog hands back: the chosen presentation, or 0 and an empty name.
struct clsBuscaPresenta {
    int nPresen = 0;
    QString cApyNom;
};

}  // namespace ley5127::lookup
