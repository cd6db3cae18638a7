#include "LinkedFileState.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include "Database.h"
#include "data/dbf/FileReads.h"
#include "data/dbf/FileStamp.h"
#include "data/dbf/SharedOpen.h"

namespace ley5127::data {

namespace {

constexpr qint64 kFixedHeaderBytes = 32;

}  // namespace

std::optional<LinkedFileState> linkedFileState(Database& db, const QString& table) {
    const QString path = db.tableDefs().linkedFile(table);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    dbf::FileStamp stamp;
    if (!dbf::readFileStamp(path, stamp)) {
        return std::nullopt;
    }
    QFile file;  // closed at once, and never in the way of a writer that replaces the file
    std::string error;
    if (!dbf::openSharingWithWriters(file, path, error)) {
        return std::nullopt;
    }
    const QByteArray head = file.read(kFixedHeaderBytes);
    if (head.size() != kFixedHeaderBytes) {
        return std::nullopt;
    }
    LinkedFileState state;
    state.path = QFileInfo(path).canonicalFilePath();
    QDataStream out(&state.token, QIODevice::WriteOnly);
    out << state.path << qint64(stamp.size) << qint64(stamp.modifiedNs) << qint64(stamp.changedNs)
        << quint64(stamp.device) << quint64(stamp.inode) << head;
    state.settled = dbf::timeToSettle(stamp, dbf::nowNs(), db.settleTimes()).count() == 0;
    return state;
}

}  // namespace ley5127::data
