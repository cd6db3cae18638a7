#pragma once

#include <QStringList>

namespace ley5127::location {

// The root paths the folder picker offers: the drives of the computer on Windows, the mounted
// volumes elsewhere. The system drive's root (QDir::rootPath) is always among them.
QStringList computerDrives();

}  // namespace ley5127::location
