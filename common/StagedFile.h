#pragma once

// Files the program writes in its state folder. That folder is shared by the clerks' group, so
// any of them may have planted a link or something else under a name the program uses: a file
// is written under a new name that is never a link nor an existing file, and renamed over the
// name itself (a link there is replaced, never followed); a file is read only when it is a
// regular file itself. The one platform-specific file of the program outside the dBASE module.

#include <QByteArray>
#include <QString>

namespace ley5127::common {

// True when path names a regular file itself: not a link (to anything), folder, pipe or device.
bool isRegularFile(const QString& path);

// A new content for a file, staged beside it and put in its place by commit(): a reader finds
// the old content or the new, never half of it. Dropped unless committed.
class StagedFile {
  public:
    StagedFile(const QString& path, const QByteArray& bytes);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when the staged file could not be written.
    bool staged() const { return !temporary_.isEmpty(); }
    // Renames the staged file over the name; false when it cannot.
    bool commit();

  private:
    QString path_;
    QString temporary_;
};

}  // namespace ley5127::common
