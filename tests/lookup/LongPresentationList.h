#pragma once

#include <QString>

#include "support/TestDatabase.h"

namespace ley5127::testing {

// The name of presentation n in linkLongPresentationList: "NOMBRE 0001" onwards, so that the
// names sort as the numbers do.
inline QString numberedName(int n) {
    return QStringLiteral("NOMBRE %1").arg(n, 4, 10, QChar('0'));
}

// The order of the names in the file against the numbers.
enum class NameOrder { AsTheNumbers, Reversed };

// Presentations 1 to count in t591Pres, each named numberedName(n) (or numberedName(count + 1 - n)
// when Reversed, so that the file's first rows are the list's last): a list longer than the
// search grid reads at once.
inline void linkLongPresentationList(TestDatabase& scratch, int count,
                                     NameOrder order = NameOrder::AsTheNumbers) {
    QList<QVariantMap> presentations;
    for (int n = 1; n <= count; ++n) {
        const int named = order == NameOrder::Reversed ? count + 1 - n : n;
        presentations.append({{"NPRESEN", n}, {"CAPYNOM", numberedName(named)}});
    }
    scratch.linkMoratorium({{"t591Pres", presentations}});
}

}  // namespace ley5127::testing
