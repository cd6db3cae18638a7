#include "RememberedFolder.h"

#include <QDir>

namespace ley5127::location::core {

bool fitsRemembered(const QString& folder) {
    return folder.size() <= kMaxFolderLength;
}

QString folderToRemember(const QString& typed) {
    return typed.endsWith(QDir::separator()) ? typed.chopped(1) : typed;
}

}  // namespace ley5127::location::core
