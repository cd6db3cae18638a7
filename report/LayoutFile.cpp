#include "LayoutFile.h"

#include <QFile>
#include <QFileInfo>

#include "LayoutParser_p.h"
#include "ReportError.h"
#include "ReportResources.h"

namespace ley5127::report {

std::shared_ptr<const ReportLayout> loadLayout(const QString& path, const ControlKinds& kinds) {
    initReportResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw LayoutError(
            path, 0, QStringLiteral("no se puede leer el archivo (%1)").arg(file.errorString()));
    }
    const QString text = QString::fromUtf8(file.readAll());
    return parseLayout(text, path, QFileInfo(path).absoluteDir(), kinds);
}

}  // namespace ley5127::report
