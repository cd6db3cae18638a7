#pragma once

#include "common/RuntimeError.h"

namespace ley5127::data {

// The database error numbers that the program's messages depend on.
namespace ErrorNumber {
constexpr int FileNotFound = 3024;      // the database file does not exist
constexpr int PasswordRejected = 3031;  // kept for the start-up message; SQLite files have none
constexpr int ObjectNotFound = 3011;    // a linked table's source file is missing
constexpr int InvalidPath = 3044;       // a linked table's folder is missing
constexpr int TableNotFound =
    common::kTableNotFoundError;        // a query names a table that has no definition
constexpr int NoCurrentRecord = 3021;   // a field read with no current row
constexpr int ItemNotFound = 3265;      // a field name that the result set does not have
constexpr int NotUpdatable = 3027;      // adding rows to a snapshot
constexpr int NotADatabase = 3343;      // the file is not a database
constexpr int MalformedTable = 3051;    // a linked dBASE file that cannot be read
constexpr int FileBeingWritten = 3045;  // a linked dBASE file that did not settle while read
constexpr int DatabaseDamaged = 3049;   // the local database file is corrupt
constexpr int DatabaseBusy = 3050;      // another program holds the local database locked
constexpr int Interrupted = 3009;       // a read stopped at the user's request (SQLITE_INTERRUPT)
constexpr int EngineBase = 3000;        // other engine errors: EngineBase + SQLite's primary code
}  // namespace ErrorNumber

// The description of DatabaseBusy.
inline const QString kDatabaseBusyText =
    QStringLiteral("la base de datos local está en uso por otro programa; intente nuevamente");

// An engine error: the number the messages show and the engine's description. It has the shape
// of the program's other run-time errors, so a command reports both the same way.
class DbError : public common::RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

}  // namespace ley5127::data
