#include "FontSubstitutions_p.h"

#include <QFont>
#include <mutex>

namespace ley5127::report {

void installFontSubstitutions() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        const QString sans = QStringLiteral("Liberation Sans");
        QFont::insertSubstitution(QStringLiteral("Arial"), sans);
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Helvetica"), sans);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

}  // namespace ley5127::report
