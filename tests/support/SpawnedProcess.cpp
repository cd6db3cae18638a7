#include "support/SpawnedProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <stdexcept>

#ifdef _WIN32
#include <QProcess>
#include <QProcessEnvironment>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;
#endif

namespace ley5127::testing {

#ifndef _WIN32

namespace {

// setpriv (util-linux) sets the parent-death signal and then executes the program itself, so
// the process id spawned stays the program's.
const char* const kSetpriv = "/usr/bin/setpriv";

QByteArray nameOf(const QString& entry) {
    return entry.section(u'=', 0, 0).toLocal8Bit() + '=';
}

std::vector<QByteArray> environmentWith(const QStringList& additions) {
    std::vector<QByteArray> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const QByteArray text(*entry);
        if (std::none_of(additions.begin(), additions.end(), [&text](const QString& addition) {
                return text.startsWith(nameOf(addition));
            })) {
            entries.push_back(text);
        }
    }
    for (const QString& addition : additions) {
        entries.push_back(addition.toLocal8Bit());
    }
    return entries;
}

std::vector<char*> pointersTo(std::vector<QByteArray>& words) {
    std::vector<char*> pointers;
    for (QByteArray& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

struct SpawnedProcess::Child {
    pid_t id = 0;
    bool ended = false;
    int outputPipe = -1;
    QByteArray pending;
    QString logPath;

    bool reap(int flags) {
        if (!ended) {
            int status = 0;
            ended = ::waitpid(id, &status, flags) == id;
        }
        return ended;
    }
    void signal(int number) {
        if (!reap(WNOHANG)) {
            ::kill(id, number);  // the one process spawned, by its id
        }
    }
};

SpawnedProcess::SpawnedProcess(const QString& program, const QStringList& arguments,
                               const SpawnOptions& options)
    : child_(std::make_unique<Child>()) {
    static std::atomic<int> children{0};
    child_->logPath = QDir::temp().filePath(
        QStringLiteral("ley5127-child-%1-%2.log").arg(::getpid()).arg(++children));
    std::vector<QByteArray> words;
    if (options.endWithParent) {
        words = {kSetpriv, "--pdeathsig", "TERM", "--"};
    }
    words.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv = pointersTo(words);
    std::vector<QByteArray> environmentEntries = environmentWith(options.environment);
    std::vector<char*> envp = pointersTo(environmentEntries);

    int pipeEnds[2] = {-1, -1};
    if (options.readOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for the child's output");
    }
    const QByteArray log = QFile::encodeName(child_->logPath);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    if (options.readOutput) {
        posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&files, 1, log.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
    }
    const int spawned =
        posix_spawnp(&child_->id, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (options.readOutput) {
        ::close(pipeEnds[1]);
        child_->outputPipe = pipeEnds[0];
    }
    if (spawned != 0) {
        child_->ended = true;
        throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " +
                                 std::strerror(spawned));
    }
}

SpawnedProcess::~SpawnedProcess() {
    stop(std::chrono::seconds(5));
    if (child_->outputPipe >= 0) {
        ::close(child_->outputPipe);
    }
    QFile::remove(child_->logPath);
}

qint64 SpawnedProcess::processId() const {
    return child_->id;
}

bool SpawnedProcess::running() {
    return !child_->reap(WNOHANG);
}

QByteArray SpawnedProcess::readLine(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (child_->outputPipe >= 0) {
        const qsizetype end = child_->pending.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = child_->pending.left(end);
            child_->pending.remove(0, end + 1);
            return line;
        }
        pollfd wait{child_->outputPipe, POLLIN, 0};
        if (::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0) {
            return {};
        }
        char buffer[512];
        const ssize_t got = ::read(child_->outputPipe, buffer, sizeof buffer);
        if (got <= 0) {
            return {};
        }
        child_->pending.append(buffer, got);
    }
    return {};
}

QByteArray SpawnedProcess::log() const {
    QFile file(child_->logPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void SpawnedProcess::stop(std::chrono::milliseconds grace) {
    child_->signal(SIGTERM);
    const QDeadlineTimer deadline(grace);
    while (!child_->reap(WNOHANG) && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    kill();
}

void SpawnedProcess::kill() {
    child_->signal(SIGKILL);
    child_->reap(0);
}

#else

struct SpawnedProcess::Child {
    QProcess process;
};

SpawnedProcess::SpawnedProcess(const QString& program, const QStringList& arguments,
                               const SpawnOptions& options)
    : child_(std::make_unique<Child>()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : options.environment) {
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    }
    child_->process.setProcessEnvironment(environment);
    child_->process.setProcessChannelMode(options.readOutput ? QProcess::ForwardedErrorChannel
                                                             : QProcess::MergedChannels);
    child_->process.start(program, arguments);
    if (!child_->process.waitForStarted()) {
        throw std::runtime_error(
            ("cannot start " + program + ": " + child_->process.errorString()).toStdString());
    }
}

SpawnedProcess::~SpawnedProcess() {
    stop(std::chrono::seconds(5));
}

qint64 SpawnedProcess::processId() const {
    return child_->process.processId();
}

bool SpawnedProcess::running() {
    return child_->process.state() != QProcess::NotRunning;
}

QByteArray SpawnedProcess::readLine(std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    while (!child_->process.canReadLine()) {
        if (deadline.hasExpired() ||
            !child_->process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return {};
        }
    }
    return child_->process.readLine().trimmed();
}

QByteArray SpawnedProcess::log() const {
    return child_->process.readAll();
}

void SpawnedProcess::stop(std::chrono::milliseconds grace) {
    if (running()) {
        child_->process.terminate();
        if (!child_->process.waitForFinished(static_cast<int>(grace.count()))) {
            kill();
        }
    }
}

void SpawnedProcess::kill() {
    child_->process.kill();  // the one process started, by its handle
    child_->process.waitForFinished(5000);
}

#endif

}  // namespace ley5127::testing
