#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "support/SpawnedProcess.h"

namespace ley5127::testing {

// A CUPS scheduler of the test's own: cupsd with its configuration, spool and logs in a scratch
// folder, listening only on a socket there, with one cups-pdf queue set as its default printer.
// While it lives CUPS_SERVER names its socket, so printers made from then on (QPrinter, lp)
// print to it; set it up before the process first asks CUPS for anything, as libcups reads the
// variable once.
//
// It stops exactly the cupsd it started, by that process's id, when it goes out of scope (and,
// on Linux, the scheduler also ends when the test process dies). Needs root, as cupsd and the
// cups-pdf backend do. Every failure throws std::runtime_error with the scheduler's log.
class PrivateCupsServer {
  public:
    explicit PrivateCupsServer(QString queueName = QStringLiteral("ley5127-pdf"));
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    const QString& queueName() const { return queueName_; }
    QString socketPath() const;
    qint64 processId() const { return cupsd_ ? cupsd_->processId() : 0; }

    // Waits until the queue has no job left to print.
    void waitUntilIdle(std::chrono::milliseconds timeout) const;
    // The scheduler's error log so far, for failure messages.
    QString errorLog() const;

  private:
    QString path(const QString& relative) const;
    void writeConfiguration() const;
    void startScheduler();
    void addDefaultQueue() const;
    void stopScheduler();
    // Runs a CUPS command-line tool against this scheduler; returns its standard output.
    QString runTool(const QString& program, const QStringList& arguments) const;
    [[noreturn]] void fail(const QString& what) const;

    QString queueName_;
    QTemporaryDir folder_;
    std::unique_ptr<SpawnedProcess> cupsd_;
    QByteArray previousServer_;
    bool hadServer_ = false;
};

}  // namespace ley5127::testing
