#include "PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <stdexcept>

#include "support/HostTool.h"

namespace ley5127::testing {

namespace {

const QString kCupsPdfDevice = QStringLiteral("cups-pdf:/");
const QString kCupsPdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr auto kStopTimeout = std::chrono::seconds(10);

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        throw std::runtime_error(("cannot write " + path).toStdString());
    }
}

}  // namespace

PrivateCupsServer::PrivateCupsServer(QString queueName) : queueName_(std::move(queueName)) {
    if (!folder_.isValid()) {
        throw std::runtime_error("cannot make a scratch folder for cupsd");
    }
    // The filters run as an unprivileged user and must reach the spool inside the folder.
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
    writeConfiguration();
    hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    previousServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath()));
    try {
        startScheduler();
        addDefaultQueue();
    } catch (...) {
        stopScheduler();
        throw;
    }
}

PrivateCupsServer::~PrivateCupsServer() {
    stopScheduler();
}

QString PrivateCupsServer::path(const QString& relative) const {
    return QDir(folder_.path()).filePath(relative);
}

QString PrivateCupsServer::socketPath() const {
    return path(QStringLiteral("cups.sock"));
}

void PrivateCupsServer::writeConfiguration() const {
    for (const char* folder : {"etc/ppd", "spool/tmp", "cache", "state", "log"}) {
        QDir().mkpath(path(QString::fromLatin1(folder)));
    }
    // Open to anyone who can reach the socket, which lies in a folder of the test's own.
    writeFile(path(QStringLiteral("etc/cupsd.conf")),
              QStringLiteral("Listen %1\n"
                             "LogLevel info\n"
                             "WebInterface No\n"
                             "Browsing No\n"
                             "BrowseLocalProtocols none\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                  .arg(socketPath()));
    writeFile(path(QStringLiteral("etc/cups-files.conf")),
              QStringLiteral("ServerRoot %1\n"
                             "RequestRoot %2\n"
                             "TempDir %3\n"
                             "CacheDir %4\n"
                             "StateDir %5\n"
                             "ErrorLog %6\n"
                             "AccessLog %7\n"
                             "PageLog %8\n"
                             "Printcap %9\n"
                             "FileDevice No\n")
                  .arg(path(QStringLiteral("etc")), path(QStringLiteral("spool")),
                       path(QStringLiteral("spool/tmp")), path(QStringLiteral("cache")),
                       path(QStringLiteral("state")), path(QStringLiteral("log/error_log")),
                       path(QStringLiteral("log/access_log")), path(QStringLiteral("log/page_log")),
                       path(QStringLiteral("state/printcap"))));
}

void PrivateCupsServer::startScheduler() {
    // -f: stay in the foreground, so the process started is the scheduler itself. It ends with
    // the test process, so that a crashed test leaves no scheduler behind.
    try {
        cupsd_ = std::make_unique<SpawnedProcess>(
            QStringLiteral("cupsd"),
            QStringList{QStringLiteral("-f"), QStringLiteral("-c"),
                        path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                        path(QStringLiteral("etc/cups-files.conf"))},
            SpawnOptions::endingWithParent());
    } catch (const std::runtime_error& error) {
        fail(QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(error.what()));
    }
    const QDeadlineTimer deadline(kStartTimeout);
    while (!QFileInfo::exists(socketPath())) {
        if (!cupsd_->running() || deadline.hasExpired()) {
            fail(QStringLiteral("cupsd did not open its socket: ") +
                 QString::fromLocal8Bit(cupsd_->log()));
        }
        QThread::msleep(20);
    }
}

void PrivateCupsServer::addDefaultQueue() const {
    if (!QFileInfo::exists(kCupsPdfPpd)) {
        fail(QStringLiteral("cups-pdf is not installed (printer-driver-cups-pdf)"));
    }
    runTool(QStringLiteral("lpadmin"), {QStringLiteral("-h"), socketPath(), QStringLiteral("-p"),
                                        queueName_, QStringLiteral("-E"), QStringLiteral("-v"),
                                        kCupsPdfDevice, QStringLiteral("-P"), kCupsPdfPpd});
    runTool(QStringLiteral("lpadmin"),
            {QStringLiteral("-h"), socketPath(), QStringLiteral("-d"), queueName_});
}

void PrivateCupsServer::waitUntilIdle(std::chrono::milliseconds timeout) const {
    const QDeadlineTimer deadline(timeout);
    // lpstat -o lists the jobs not yet completed.
    while (!runTool(QStringLiteral("lpstat"),
                    {QStringLiteral("-h"), socketPath(), QStringLiteral("-o"), queueName_})
                .trimmed()
                .isEmpty()) {
        if (deadline.hasExpired()) {
            fail(QStringLiteral("the queue still has jobs to print"));
        }
        QThread::msleep(100);
    }
}

QString PrivateCupsServer::errorLog() const {
    QFile log(path(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

QString PrivateCupsServer::runTool(const QString& program, const QStringList& arguments) const {
    const HostToolRun run = runHostTool(program, arguments, {}, 30000);
    if (!run.succeeded()) {
        fail(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) +
             QStringLiteral(" failed: ") + QString::fromLocal8Bit(run.errors));
    }
    return QString::fromLocal8Bit(run.output);
}

void PrivateCupsServer::fail(const QString& what) const {
    throw std::runtime_error(
        (what + QStringLiteral("\n--- cupsd error_log ---\n") + errorLog()).toStdString());
}

void PrivateCupsServer::stopScheduler() {
    if (cupsd_) {
        cupsd_->stop(kStopTimeout);
    }
    if (hadServer_) {
        qputenv("CUPS_SERVER", previousServer_);
    } else {
        qunsetenv("CUPS_SERVER");
    }
}

}  // namespace ley5127::testing
