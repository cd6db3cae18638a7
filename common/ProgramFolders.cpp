#include "ProgramFolders.h"

#include <QCoreApplication>

namespace ley5127::common {

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

QString stateFolder() {
    const QString installed = QStringLiteral(LEY5127_STATE_DIR);
    return installed.isEmpty() ? programFolder() : installed;
}

}  // namespace ley5127::common
