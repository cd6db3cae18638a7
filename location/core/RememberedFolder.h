#pragma once

#include <QString>

namespace ley5127::location::core {

// The longest system folder the location box and Camino hold.
inline constexpr int kMaxFolderLength = 70;

// Whether folder fits the box and Camino whole: a path cut to the limit would name another
// folder, so a longer one is refused rather than shortened.
bool fitsRemembered(const QString& folder);

// The folder remembered for the text typed in the box: the text without one trailing separator
// of the platform, so a text ending in two keeps one. The data folder is formed from the text as
// typed, not from this.
QString folderToRemember(const QString& typed);

}  // namespace ley5127::location::core
