#include "support/ZxingReader.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace ley5127::coupon::testing {

QByteArray zxingRead(const QImage& picture, const QString& format) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("symbol.png"));
    if (!picture.save(file, "PNG")) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return {};
    }
    QProcess reader;
    reader.start(QStringLiteral("ZXingReader"),
                 {QStringLiteral("-bytes"), QStringLiteral("-format"), format, file});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "ZXingReader did not finish: " << reader.errorString().toStdString();
        return {};
    }
    const QByteArray bytes = reader.readAllStandardOutput();
    if (bytes.isEmpty()) {
        ADD_FAILURE() << "ZXingReader found no " << format.toStdString()
                      << " symbol: " << reader.readAllStandardError().toStdString();
    }
    return bytes;
}

QImage onWhitePage(const QImage& picture, int margin) {
    QImage page(picture.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(margin, margin, picture);
    return page;
}

}  // namespace ley5127::coupon::testing
