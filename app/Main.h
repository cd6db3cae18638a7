#pragma once

#include <QString>
#include <memory>

#include "FrmInicio.h"
#include "data/Database.h"

namespace ley5127::app {

// What a run keeps until it ends: the one open local database and the main window, which is
// destroyed first.
struct Programa {
    std::unique_ptr<data::Database> BaseDatos;
    std::unique_ptr<FrmInicio> inicio;
};

// Start-up: opens the local database of the folder the program writes in (the program folder of a
// development build) and shows the main window. Returns false when the database cannot be opened
// or this user could not write it; the message has then been shown and no window.
bool Main(Programa& programa, const QString& programFolder);

}  // namespace ley5127::app
