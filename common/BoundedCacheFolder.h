#pragma once

#include <QString>
#include <cstdint>

class QFile;

namespace ley5127::common {

// A folder of files kept for speed alone (indexes, search lists), held under a size bound: the
// files least recently used go first. A file's modification time is its last use.
class BoundedCacheFolder {
  public:
    // pattern: the names of the folder's files that count, their half-written ones among them.
    BoundedCacheFolder(QString folder, QString pattern, std::int64_t boundBytes)
        : folder_(std::move(folder)), pattern_(std::move(pattern)), boundBytes_(boundBytes) {}

    // Marks a file of the folder, open for reading, as used now.
    static void markUsed(QFile& file);
    // Removes the least recently used files until the rest fit the bound.
    void trim() const;

  private:
    QString folder_;
    QString pattern_;
    std::int64_t boundBytes_;
};

}  // namespace ley5127::common
