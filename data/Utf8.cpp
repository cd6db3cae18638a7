#include "Utf8.h"

#include <QChar>

namespace ley5127::data {

char32_t foldCase(char32_t cp) {
    if (cp < 0x80) {
        return (cp >= 'a' && cp <= 'z') ? cp - 0x20 : cp;
    }
    return QChar::toUpper(cp);
}

}  // namespace ley5127::data
