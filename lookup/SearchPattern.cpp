#include "SearchPattern.h"

namespace ley5127::lookup {

QString searchPattern(const QString& searchText) {
    return QLatin1Char('*') + searchText.toUpper() + QLatin1Char('*');
}

}  // namespace ley5127::lookup
