#pragma once

// A long-running child of a test (a CUPS scheduler, a writer, a database holder), stopped by its
// own process id when this goes out of scope. On Linux it is spawned with posix_spawn, as the
// build machine's tools are (see HostTool.cpp); on Windows it is a QProcess.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <utility>

namespace ley5127::testing {

struct SpawnOptions {
    static SpawnOptions readingOutput(QStringList environment = {}) {
        return {std::move(environment), true, false};
    }
    static SpawnOptions endingWithParent() { return {{}, false, true}; }

    QStringList environment;  // NAME=value entries added to the test's own environment
    // Standard output to a pipe readLine reads, standard error to the test's own; else both to
    // a log file of the child's.
    bool readOutput = false;
    bool endWithParent = false;  // the system ends the child when the test process dies
};

class SpawnedProcess {
  public:
    // Throws std::runtime_error when the program cannot be started.
    SpawnedProcess(const QString& program, const QStringList& arguments,
                   const SpawnOptions& options = {});
    ~SpawnedProcess();
    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    qint64 processId() const;
    bool running();
    // The next line of its standard output (without the line end), or empty when none came
    // within timeout or the output ended.
    QByteArray readLine(std::chrono::milliseconds timeout);
    // What it wrote to its log (without readOutput).
    QByteArray log() const;
    // Asks it to end (SIGTERM), then kills it if it has not ended within grace; waits for it.
    void stop(std::chrono::milliseconds grace);
    // Kills it at once (SIGKILL), as a power loss would, and waits for it.
    void kill();

  private:
    struct Child;
    std::unique_ptr<Child> child_;
};

}  // namespace ley5127::testing
