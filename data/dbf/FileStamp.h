#pragma once

// What the file system tells about a file without reading it: enough to see that it changed.
// A platform-specific file of the module, with SharedOpen.

#include <QFile>
#include <QString>
#include <cstdint>

namespace ley5127::data::dbf {

struct FileStamp {
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;  // last write, nanoseconds since 1970
    std::int64_t changedNs = 0;   // last change of content or attributes (POSIX ctime), or 0
    std::uint64_t device = 0;     // file identity: a file renamed over this one has another
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
    // The same file: not another one renamed over it or copied in its place since.
    bool sameFile(const FileStamp& other) const {
        return device == other.device && inode == other.inode;
    }

    // The later of the two times: a change after it moves at least one of them.
    std::int64_t latestNs() const { return modifiedNs > changedNs ? modifiedNs : changedNs; }
    // Whole-second times: the file system keeps no finer ones, and two changes within one
    // second (two on some) may leave the stamp as it was.
    bool coarse() const {
        return modifiedNs % 1'000'000'000 == 0 && changedNs % 1'000'000'000 == 0;
    }
};

// False when the file cannot be examined (gone, no permission).
bool readFileStamp(const QString& path, FileStamp& stamp);
// The stamp of the file an open handle reads, whatever its name points to now.
bool readOpenFileStamp(const QFile& file, FileStamp& stamp);

}  // namespace ley5127::data::dbf
