#include "CupsPdfOutput.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <stdexcept>

namespace ley5127::testing {

namespace {

const QString kConfigurationFolder = QStringLiteral("/etc/cups");
// cups-pdf's own default when its configuration names no folder.
const QString kDefaultOut = QStringLiteral("/var/spool/cups-pdf/${USER}");

QString configuredOut(const QString& configurationPath) {
    QFile configuration(configurationPath);
    if (!configuration.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    static const QRegularExpression outLine(QStringLiteral("^\\s*Out\\s+(\\S.*?)\\s*$"));
    QString out;
    while (!configuration.atEnd()) {
        const auto match = outLine.match(QString::fromLocal8Bit(configuration.readLine()));
        if (match.hasMatch()) {
            out = match.captured(1);
        }
    }
    return out;
}

QString userName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

}  // namespace

QString cupsPdfOutputFolder(const QString& queueName) {
    const QDir folder(kConfigurationFolder);
    QString out = configuredOut(folder.filePath(QStringLiteral("cups-pdf-%1.conf").arg(queueName)));
    if (out.isEmpty()) {
        out = configuredOut(folder.filePath(QStringLiteral("cups-pdf.conf")));
    }
    if (out.isEmpty()) {
        out = kDefaultOut;
    }
    return out.replace(QStringLiteral("${HOME}"), QDir::homePath())
        .replace(QStringLiteral("${USER}"), userName());
}

QString waitForPrintedFile(const QString& folder, const QString& jobTitle,
                           std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const QStringList found = QDir(folder).entryList({jobTitle + QStringLiteral("*.pdf")},
                                                         QDir::Files, QDir::Time | QDir::Reversed);
        if (!found.isEmpty()) {
            return QDir(folder).filePath(found.last());
        }
        if (deadline.hasExpired()) {
            throw std::runtime_error(
                ("cups-pdf wrote no file for job " + jobTitle + " in " + folder).toStdString());
        }
        QThread::msleep(100);
    }
}

}  // namespace ley5127::testing
