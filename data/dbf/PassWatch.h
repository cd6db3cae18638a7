// What a connection's long reads report and obey: set by the one thread that uses the
// connection, read by its statements on that thread.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

struct PassWatch {
    // Asked every few thousand records of a pass over a file and every thousand steps of a
    // statement; true stops the statement, which fails as interrupted and keeps nothing.
    std::function<bool()> stopRequested;
    // How far a pass over a file's records has got: the file, the bytes read so far and in all.
    std::function<void(const QString& path, std::uint64_t bytesRead, std::uint64_t bytesTotal)>
        progress;

    // The progress of one pass over path, as the reader takes it.
    PassProgress forFile(const QString& path) const {
        if (!stopRequested && !progress) {
            return {};
        }
        return [this, path](std::uint64_t bytesRead, std::uint64_t bytesTotal) {
            if (progress) {
                progress(path, bytesRead, bytesTotal);
            }
            return !(stopRequested && stopRequested());
        };
    }
};

}  // namespace ley5127::data::dbf
