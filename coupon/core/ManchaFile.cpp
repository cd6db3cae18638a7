#include "ManchaFile.h"

#include <QDir>
#include <QSaveFile>

#include "common/RuntimeError.h"

namespace ley5127::coupon {

void GraboArchivoMancha(const QString& programFolder, const QByteArray& vMancha) {
    const QString path = QDir(programFolder).filePath(kManchaFileName);
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(vMancha) == vMancha.size() && file.commit();
    if (!written) {
        throw common::RuntimeError(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") +
                                           QDir::toNativeSeparators(path));
    }
}

}  // namespace ley5127::coupon
