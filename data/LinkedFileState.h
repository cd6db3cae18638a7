#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ley5127::data {

class Database;

// What tells that a linked table's file is still in a state seen before, by the rule that keeps
// the module's indexes: the same canonical path, stamp and fixed header bytes. Taken before the
// file is read, an equal state taken later means nothing changed in between, as long as the
// earlier one was settled (stood still for the connection's settle time: a change within the
// file system's time step may leave the stamp, and a writer may be paused inside a record).
struct LinkedFileState {
    QString path;  // canonical
    QByteArray token;
    bool settled = false;
    bool operator==(const LinkedFileState& other) const { return token == other.token; }
};

// The state of the file linked as table now; none when it is not linked or cannot be read (a
// query on it then tells why).
std::optional<LinkedFileState> linkedFileState(Database& db, const QString& table);

}  // namespace ley5127::data
