#include "data/dbf/FileStamp.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace ley5127::data::dbf {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

}  // namespace

#ifdef _WIN32

namespace {

// File times count 100 ns from 1601; stamps count nanoseconds from 1970.
std::int64_t nsSince1970(const LARGE_INTEGER& fileTime) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;
    return (fileTime.QuadPart - kTicksFrom1601To1970) * 100;
}

// Windows has no inode: a file's identity is its volume's serial number and its index on that
// volume, and the change time (content or attributes) is in its basic information.
bool readHandleStamp(HANDLE handle, FileStamp& stamp) {
    BY_HANDLE_FILE_INFORMATION identity{};
    FILE_BASIC_INFO times{};
    if (GetFileInformationByHandle(handle, &identity) == 0 ||
        GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times) == 0) {
        return false;
    }
    stamp.size = static_cast<std::int64_t>((std::uint64_t{identity.nFileSizeHigh} << 32) |
                                           identity.nFileSizeLow);
    stamp.modifiedNs = nsSince1970(times.LastWriteTime);
    stamp.changedNs = nsSince1970(times.ChangeTime);
    stamp.device = identity.dwVolumeSerialNumber;
    stamp.inode = (std::uint64_t{identity.nFileIndexHigh} << 32) | identity.nFileIndexLow;
    return true;
}

}  // namespace

// The handle asks for attributes only and shares everything, so no writer is ever refused for it.
bool readFileStamp(const QString& path, FileStamp& stamp) {
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool read = readHandleStamp(handle, stamp);
    CloseHandle(handle);
    return read;
}

bool readOpenFileStamp(const QFile& file, FileStamp& stamp) {
    const intptr_t handle = _get_osfhandle(file.handle());
    return handle != -1 && readHandleStamp(reinterpret_cast<HANDLE>(handle), stamp);
}

#else

namespace {

void stampOfStat(const struct stat& st, FileStamp& stamp) {
#ifdef __APPLE__
    const timespec& modified = st.st_mtimespec;
    const timespec& changed = st.st_ctimespec;
#else
    const timespec& modified = st.st_mtim;
    const timespec& changed = st.st_ctim;
#endif
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(modified.tv_sec) * kNsPerSecond + modified.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(changed.tv_sec) * kNsPerSecond + changed.tv_nsec;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
}

}  // namespace

bool readFileStamp(const QString& path, FileStamp& stamp) {
    struct stat st {};
    if (::stat(path.toLocal8Bit().constData(), &st) != 0) {
        return false;
    }
    stampOfStat(st, stamp);
    return true;
}

bool readOpenFileStamp(const QFile& file, FileStamp& stamp) {
    struct stat st {};
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0) {
        return false;
    }
    stampOfStat(st, stamp);
    return true;
}

#endif

}  // namespace ley5127::data::dbf
