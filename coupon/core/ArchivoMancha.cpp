#include "ArchivoMancha.h"

#include <QDir>

#include "common/RuntimeError.h"

namespace ley5127::coupon::core {

ArchivoMancha::ArchivoMancha(const QString& stateFolder, const QByteArray& vMancha)
    : path_(QDir(stateFolder).filePath(kManchaFileName)), file_(path_, vMancha) {
    if (!file_.staged()) {
        fail();
    }
}

void ArchivoMancha::replace() {
    if (!file_.commit()) {
        fail();
    }
}

void ArchivoMancha::fail() const {
    throw common::RuntimeError(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") +
                                       QDir::toNativeSeparators(path_));
}

}  // namespace ley5127::coupon::core
