#pragma once

#include <QString>
#include <QStringList>

namespace ley5127::data {
class Database;
}

namespace ley5127::contention {

// The program's own reads of the moratorium files, each rendered as one text so that two
// results compare whole: the determination sheet of both plans, the debt breakdown and an
// instalment coupon of plan 1234.
QStringList programReadNames();
// Runs read number `which` of programReadNames(); throws what the program's code throws.
QString runProgramRead(data::Database& db, int which);

// Re-attaches the linked tables of db with the module's equality index switched off.
void switchIndexOff(data::Database& db, const QString& dataFolder);

}  // namespace ley5127::contention
