#pragma once

#include <QString>

namespace ley5127::data {

// A table or column name as SQL text, in double quotes with inner quotes doubled, so that any
// name is taken as a name.
inline QString quotedIdentifier(const QString& identifier) {
    return QLatin1Char('"') +
           QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace ley5127::data
