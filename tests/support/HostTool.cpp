#include "support/HostTool.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;
#endif

namespace ley5127::testing {

#ifndef _WIN32

namespace {

QByteArray readAllOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Spawned, not started through QProcess: Qt starts a child with clone(), after which
// ThreadSanitizer loses its record of how the test's threads synchronised and reports races
// that are none. The input and both outputs pass through files.
HostToolRun runHostTool(const QString& program, const QStringList& arguments,
                        const QByteArray& input, int timeoutMs) {
    HostToolRun run;
    QTemporaryDir scratch;
    const QString inputPath = scratch.filePath(QStringLiteral("input"));
    const QString outputPath = scratch.filePath(QStringLiteral("output"));
    const QString errorsPath = scratch.filePath(QStringLiteral("errors"));
    QFile inputFile(inputPath);
    if (!scratch.isValid() || !inputFile.open(QIODevice::WriteOnly) ||
        inputFile.write(input) != input.size()) {
        run.finished = true;
        run.errors = "cannot write the tool's input";
        return run;
    }
    inputFile.close();

    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const QByteArray in = QFile::encodeName(inputPath);
    const QByteArray out = QFile::encodeName(outputPath);
    const QByteArray err = QFile::encodeName(errorsPath);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        run.finished = true;  // as QProcess reports a program that was not found
        run.errors = QByteArray("cannot start ") + argv[0] + ": " + std::strerror(spawned);
        return run;
    }

    int status = 0;
    const QDeadlineTimer deadline(timeoutMs);
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired()) {
        QThread::msleep(5);
    }
    if (ended == 0) {
        ::kill(child, SIGKILL);  // the one child spawned above
        ::waitpid(child, &status, 0);
    }
    run.finished = ended != 0;
    run.exitCode = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readAllOf(outputPath);
    run.errors = readAllOf(errorsPath);
    return run;
}

QString hostPath(const QString& path) {
    return path;
}

#else

namespace {

bool isWindowsPath(const QString& text) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[/\\\\]"));
    return drive.match(text).hasMatch();
}

QByteArray quotedForShell(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace('\'', "'\\''");
    return '\'' + bytes + '\'';
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Starts a Linux program through Wine; Wine returns no handle to wait on.
bool startLinuxProgram(const QString& command) {
    std::wstring line = command.toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    if (process.hProcess != nullptr) {
        CloseHandle(process.hProcess);
    }
    if (process.hThread != nullptr) {
        CloseHandle(process.hThread);
    }
    return true;
}

}  // namespace

QString hostPath(const QString& path) {
    using ToUnix = char*(__cdecl*)(LPCWSTR);
    static const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (toUnix == nullptr) {
        return path;
    }
    // Wine names only paths whose folders exist: the folders a tool is to make are named after
    // the longest part that does.
    QString known = QString(path).replace(u'/', u'\\');
    while (known.endsWith(u'\\') && known.size() > 3) {
        known.chop(1);
    }
    QStringList toMake;
    for (;;) {
        const std::wstring wide = known.toStdWString();
        if (char* unix = toUnix(wide.c_str())) {
            QString result = QString::fromUtf8(unix);
            HeapFree(GetProcessHeap(), 0, unix);
            for (const QString& name : toMake) {
                result += u'/' + name;
            }
            return result;
        }
        const qsizetype cut = known.lastIndexOf(u'\\');
        if (cut < 2 || known.size() <= 3) {
            return path;
        }
        toMake.prepend(known.mid(cut + 1));
        known = cut == 2 ? known.left(3) : known.left(cut);  // "C:\\" keeps its separator
    }
}

HostToolRun runHostTool(const QString& program, const QStringList& arguments,
                        const QByteArray& input, int timeoutMs) {
    HostToolRun run;
    QTemporaryDir folder;
    const auto file = [&folder](const char* name) {
        return folder.filePath(QString::fromLatin1(name));
    };
    QByteArray script = "cd / && PATH=/usr/local/bin:/usr/bin:/bin && export PATH\n";
    script += "exec >" + quotedForShell(hostPath(file("out"))) + " 2>" +
              quotedForShell(hostPath(file("err"))) + "\n";
    script += quotedForShell(program);
    for (const QString& argument : arguments) {
        script += ' ' + quotedForShell(isWindowsPath(argument) ? hostPath(argument) : argument);
    }
    // In the background (so that a tool that hangs can be stopped), where the shell would give it
    // no input unless told; the status is written under another name and renamed, so it is never
    // read half written.
    script += " <" + quotedForShell(hostPath(file("in"))) + " &\necho $! >" +
              quotedForShell(hostPath(file("pid"))) + "\nwait $!\n";
    script += "echo $? >" + quotedForShell(hostPath(file("status.part"))) + " && mv " +
              quotedForShell(hostPath(file("status.part"))) + ' ' +
              quotedForShell(hostPath(file("status"))) + '\n';
    if (!folder.isValid() || !writeAll(file("in"), input) || !writeAll(file("run.sh"), script) ||
        !startLinuxProgram(QStringLiteral("\\bin\\sh \"%1\"").arg(hostPath(file("run.sh"))))) {
        run.errors = "cannot start /bin/sh through Wine";
        return run;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(file("status")) && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    run.output = readAll(file("out"));
    run.errors = readAll(file("err"));
    if (!QFile::exists(file("status"))) {
        const QByteArray pid = readAll(file("pid")).trimmed();
        if (!pid.isEmpty()) {
            startLinuxProgram(QStringLiteral("\\bin\\kill %1").arg(QString::fromLatin1(pid)));
        }
        return run;
    }
    run.finished = true;
    run.exitCode = readAll(file("status")).trimmed().toInt();
    return run;
}

#endif

}  // namespace ley5127::testing
