#pragma once

#include <QString>

namespace ley5127::lookup {

// The LIKE pattern of the text typed in the search box: the text upper-cased, anywhere in the
// name. The clerk's wildcards ("*", "?", "#", "[...]") stay as typed; an empty text gives "**",
// every row with a name.
QString searchPattern(const QString& searchText);

}  // namespace ley5127::lookup
