#include "data/dbf/FileSource.h"

#include <algorithm>

#include "data/dbf/SharedOpen.h"

namespace ley5127::data::dbf {

FileSource::Opened FileSource::open(std::string& error) {
    if (file_.isOpen()) {
        return Opened::Yes;
    }
    if (!openSharingWithWriters(file_, path_, error)) {
        return Opened::Failed;
    }
    // Asked of the handle: the name may have moved on to another file since it was stamped.
    FileStamp opened;
    if (!readOpenFileStamp(file_, opened) || !opened.sameFile(stamp_)) {
        file_.close();
        error = "the file changed while it was read";
        return Opened::Replaced;
    }
    return Opened::Yes;
}

std::uint64_t FileSource::size() const {
    return static_cast<std::uint64_t>(std::max<qint64>(file_.size(), 0));
}

std::size_t FileSource::readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) {
    std::string error;
    if (open(error) != Opened::Yes || !file_.seek(static_cast<qint64>(offset))) {
        return 0;
    }
    std::size_t total = 0;
    while (total < size) {
        const qint64 got =
            file_.read(reinterpret_cast<char*>(buffer + total), static_cast<qint64>(size - total));
        if (got <= 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    return total;
}

}  // namespace ley5127::data::dbf
