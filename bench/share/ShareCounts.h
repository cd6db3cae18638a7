// What a throttled mount (throttled_mount.py) has served, per file.
#pragma once

#include <QJsonObject>
#include <QString>

namespace ley5127::bench {

// The mount's counts per file, "bytes", "calls" and "opens" (empty when the folder is not a
// throttled mount).
QJsonObject shareCounts(const QString& dataFolder);

// How much more of a count a file shows after than before.
double grewBy(const QJsonObject& before, const QJsonObject& after, const QString& count,
              const QString& file);

// What each file served between the two counts, "  t591Det.dbf 1234 B/2 opens" for each that
// served anything; empty when nothing was read.
QString shareReads(const QJsonObject& before, const QJsonObject& after);

}  // namespace ley5127::bench
