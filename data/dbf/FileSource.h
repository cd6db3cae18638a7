#pragma once

// The bytes of a linked file, read through a handle held only while a statement's run reads it.
// A writer that deletes the file, or renames another over it, is refused on Windows (and by a
// server sharing the folder) while any reader holds the file open, whatever the sharing; so the
// handle is opened at the first read of a run and closed when the run ends (FileReads).

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>

#include "data/dbf/DbfReader.h"
#include "data/dbf/FileStamp.h"

namespace ley5127::data::dbf {

class FileSource final : public ByteSource {
  public:
    // path and stamp belong to the snapshot that holds this source and outlive it.
    FileSource(const QString& path, const FileStamp& stamp) : path_(path), stamp_(stamp) {}

    enum class Opened { Yes, Failed, Replaced };
    // Opens the file unless it is open. Replaced: the name now leads to another file than the one
    // stamped, whose bytes must not be read as this state's. Failed: the reason is in error.
    Opened open(std::string& error);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }
    // The size of the open file.
    std::uint64_t size() const;

    // Opens the file first when it is closed; nothing when it cannot be, or was replaced.
    std::size_t readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) override;

  private:
    const QString& path_;
    const FileStamp& stamp_;
    QFile file_;
};

}  // namespace ley5127::data::dbf
