#include "data/dbf/FileStamp.h"

#include <sys/stat.h>
#include <sys/types.h>

namespace ley5127::data::dbf {

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

}  // namespace

#ifdef _WIN32

// Windows keeps no change time or inode in _stat64; the creation time stands in for the change
// time (a file copied over gets a new one only when it is recreated).
bool readFileStamp(const QString& path, FileStamp& stamp) {
    struct _stat64 st {};
    if (_wstat64(reinterpret_cast<const wchar_t*>(path.utf16()), &st) != 0) {
        return false;
    }
    stamp.size = st.st_size;
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtime) * kNsPerSecond;
    stamp.changedNs = static_cast<std::int64_t>(st.st_ctime) * kNsPerSecond;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = 0;
    return true;
}

#else

bool readFileStamp(const QString& path, FileStamp& stamp) {
    struct stat st {};
    if (::stat(path.toLocal8Bit().constData(), &st) != 0) {
        return false;
    }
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
    return true;
}

#endif

}  // namespace ley5127::data::dbf
