#pragma once

// A .dbf file as one statement reads it: its stamp, header and code page when it was opened,
// and the source its records are read from (open only while a run reads it).

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/dbf/CodePage.h"
#include "data/dbf/DbfReader.h"
#include "data/dbf/FileSource.h"
#include "data/dbf/FileStamp.h"
#include "data/dbf/StampSettling.h"

namespace ley5127::data::dbf {

// The fixed part of a dBASE header: version, update date, record count, lengths.
using HeadBytes = std::array<std::uint8_t, 32>;

struct Snapshot {
    QString path;
    std::string label;     // native path, for messages
    std::string cacheKey;  // canonical path, for the index cache
    FileStamp stamp;       // taken before the header was read
    bool settled = false;  // the stamp had stood still for the settle time
    HeadBytes head{};
    std::vector<std::uint8_t> fieldList;  // the header after its fixed part: the field list
    Header header;
    const CodePage* page = nullptr;
    FileSource source{path, stamp};  // the file of this stamp; the snapshot is never moved

    // The header counts more records than the file holds whole: an append or a copy-over is
    // under way, or the file is damaged.
    bool shortOfCount() const { return header.declaredRecords > header.recordsInFile; }
};

// The native form of a path, for messages.
std::string label(const QString& path);

// The file in folder whose name is name, ignoring letter case; empty when there is none.
QString findIgnoringCase(const QString& folder, const QString& name);

// Opens the file and reads its header; null with a message (without the file name) on failure.
// `cut` tells that the file ended inside its header, as a file being written does, or was
// replaced between its stamp and its opening; `settle` says when its stamp is settled. The file
// is left open for the run that reads it.
std::shared_ptr<Snapshot> openSnapshot(const QString& path, const SettleTimes& settle,
                                       std::string& error, bool& cut);

// The first 32 bytes of the file now, through the snapshot's source; false when fewer are there
// or the file is no longer the one stamped.
bool readHead(Snapshot& s, HeadBytes& head);

}  // namespace ley5127::data::dbf
