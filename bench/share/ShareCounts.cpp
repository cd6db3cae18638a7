/*
 * Takes snapshots of running totals from a JSON file in the data folder and subtracts one from
 * another to show what a step read.
 */
#include "ShareCounts.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace ley5127::bench {

QJsonObject shareCounts(const QString& dataFolder) {
    QFile stats(QDir(dataFolder).filePath(QStringLiteral(".bytes-read")));
    if (!stats.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Text that does not parse gives an empty object too, just like a missing file.
    return QJsonDocument::fromJson(stats.readAll()).object();
}

double grewBy(const QJsonObject& before, const QJsonObject& after, const QString& count,
              const QString& file) {
    // A missing entry counts as 0, so a file first seen in after with 1234 yields 1234.
    return after.value(count).toObject().value(file).toDouble() -
           before.value(count).toObject().value(file).toDouble();
}

QString shareReads(const QJsonObject& before, const QJsonObject& after) {
    QString reads;
    // Only names under "opens" in after are listed.
    const QJsonObject files = after.value(QStringLiteral("opens")).toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const double read = grewBy(before, after, QStringLiteral("bytes"), it.key());
        const double opens = grewBy(before, after, QStringLiteral("opens"), it.key());
        if (read > 0 || opens > 0) {
            reads +=
                QStringLiteral("  %1 %2 B/%3 opens").arg(it.key()).arg(read, 0, 'f', 0).arg(opens);
        }
    }
    return reads;
}

}  // namespace ley5127::bench
