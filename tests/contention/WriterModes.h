#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <ostream>

namespace ley5127::contention {

// One complete state of t591Det: its rows and the indexes of the deleted ones.
struct DetailState {
    QList<QVariantMap> rows;
    QList<int> deleted;
};

// A way another program writes t591Det (tests/support/dbf_writer.py) and the complete states it
// walks through; every state is a whole file written by python3-dbf.
struct WriterMode {
    QString name;  // the writer's MODE argument, unless writer names it
    QList<DetailState> states;
    QString writer = {};
    // How long the writer stops between two writes of one record (writer mode pause).
    std::chrono::milliseconds pause{300};
    QString writerMode() const { return writer.isEmpty() ? name : writer; }
};

// Test names show the mode's name.
inline void PrintTo(const WriterMode& mode, std::ostream* out) {
    *out << mode.name.toStdString();
}

// The modes over the debt lines of the two plans of the coupon fixture: records appended and
// then counted, one record rewritten in two writes, the file cut and written again with its
// size and time kept, a deletion flag flipped, a writer that pauses inside a value (the
// half-written value does not read as a number), and writers that pause 300 ms and 800 ms
// between two changed fields of one record (each half-written record reads as a record: only
// the settle time keeps it from being served).
QList<WriterMode> writerModes();

}  // namespace ley5127::contention
