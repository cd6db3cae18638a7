#include "StagedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>

#ifdef _WIN32
#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ley5127::common {

namespace {

// Tries a few random names beside path: a name another user planted only costs a new draw.
constexpr int kNameDraws = 16;

QString drawnName(const QString& path) {
    return path + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                QLatin1Char('0'));
}

#ifdef _WIN32

bool writeNew(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // NewOnly fails on any existing name, a link included.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return false;
    }
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(path);
    }
    return written;
}

bool renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdWString()),
                            std::filesystem::path(to.toStdWString()), error);
    return !error;
}

#else

bool writeNew(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL: never an existing file; O_NOFOLLOW: never through a link. Group-writable like
    // the folder (the umask may narrow it).
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (fd < 0) {
        return false;
    }
    const char* data = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    bool written = true;
    while (left > 0 && written) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        written = n > 0;
        if (written) {
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    // On disk before the rename, so a power loss leaves the old content or the new.
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(name.constData());
    }
    return written;
}

bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

#endif

}  // namespace

bool isRegularFile(const QString& path) {
#ifdef _WIN32
    const QFileInfo info(path);
    return info.exists() && !info.isSymLink() && !info.isJunction() && info.isFile();
#else
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
#endif
}

StagedFile::StagedFile(const QString& path, const QByteArray& bytes) : path_(path) {
    for (int draw = 0; draw < kNameDraws; ++draw) {
        const QString candidate = drawnName(path);
        if (writeNew(candidate, bytes)) {
            temporary_ = candidate;
            return;
        }
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) {
            continue;  // a planted name: draw another
        }
        return;  // the folder cannot be written
    }
}

StagedFile::~StagedFile() {
    if (!temporary_.isEmpty()) {
        QFile::remove(temporary_);
    }
}

bool StagedFile::commit() {
    if (temporary_.isEmpty() || !renameOver(temporary_, path_)) {
        return false;
    }
    temporary_.clear();
    return true;
}

}  // namespace ley5127::common
