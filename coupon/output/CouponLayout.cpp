#include "CouponLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Barcode128Control.h"
#include "Pdf417Control.h"
#include "common/RuntimeError.h"
#include "report/LayoutFile.h"
#include "report/ReportError.h"

namespace ley5127::coupon::output {

const report::ControlKinds& couponControlKinds() {
    static const report::ControlKinds kinds = [] {
        report::ControlKinds coupon = report::ControlKinds::builtIn();
        coupon.add(QStringLiteral("barcode128"), &Barcode128Control::fromLayout);
        coupon.add(QStringLiteral("pdf417"), &Pdf417Control::fromLayout);
        return coupon;
    }();
    return kinds;
}

std::shared_ptr<const report::ReportLayout> loadCouponLayout(const QString& programFolder) {
    const QString path =
        QDir::toNativeSeparators(QDir(programFolder).filePath(kCouponLayoutFileName));
    if (!QFileInfo::exists(path)) {
        throw common::RuntimeError(53, QStringLiteral("No se encontró el archivo ") + path);
    }
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        throw common::RuntimeError(
            75, QStringLiteral("Error de acceso a la ruta o el archivo ") + path);
    }
    try {
        return report::loadLayout(path, couponControlKinds());
    } catch (const report::LayoutError& error) {
        throw common::RuntimeError(5, error.message());
    }
}

}  // namespace ley5127::coupon::output
