#include "support/NetworkName.h"

#include <QDir>
#include <QFileInfo>

#include "support/HostTool.h"

namespace ley5127::testing {

#ifndef _WIN32

QString networkNameOf(const QString& folder) {
    return QDir::isAbsolutePath(folder) ? QDir::separator() + folder : QString();
}

QString mappedLetterOf(const QString&) {
    return {};
}

#else

namespace {

// Wine's folder of drive letters and shares: <prefix>/dosdevices, where "c:" is drive C: and
// "unc/SERVER/SHARE" the share \\SERVER\SHARE.
QString wineDevices() {
    const QString driveC = hostPath(QStringLiteral("C:\\"));
    const qsizetype at = driveC.lastIndexOf(QStringLiteral("/dosdevices/"));
    return at < 0 ? QString() : driveC.left(at + 11);
}

bool linkOnHost(const QString& target, const QString& link) {
    return runHostTool(QStringLiteral("mkdir"), {QStringLiteral("-p"), QFileInfo(link).path()})
               .succeeded() &&
           runHostTool(QStringLiteral("ln"), {QStringLiteral("-sfn"), target, link}).succeeded();
}

}  // namespace

QString networkNameOf(const QString& folder) {
    const QString devices = wineDevices();
    const QFileInfo info(folder);
    if (devices.isEmpty() || !linkOnHost(hostPath(info.absolutePath()),
                                         devices + QStringLiteral("/unc/servidor/recurso"))) {
        return {};
    }
    return QStringLiteral("\\\\servidor\\recurso\\") + info.fileName();
}

QString mappedLetterOf(const QString& folder) {
    const QString devices = wineDevices();
    const QFileInfo info(folder);
    if (devices.isEmpty()) {
        return {};
    }
    for (char letter = 'Y'; letter >= 'M'; --letter) {
        const QString root = QStringLiteral("%1:\\").arg(QLatin1Char(letter));
        const QString link =
            devices + QLatin1Char('/') + QChar::fromLatin1(letter).toLower() + QLatin1Char(':');
        // A letter that names nothing, or only a folder an earlier test removed, is free.
        const bool free = runHostTool(QStringLiteral("sh"),
                                      {QStringLiteral("-c"), QStringLiteral("[ ! -e \"$1\" ]"),
                                       QStringLiteral("sh"), link})
                              .succeeded();
        if (free && linkOnHost(hostPath(info.absolutePath()), link)) {
            return root + info.fileName();
        }
    }
    return {};
}

#endif

}  // namespace ley5127::testing
