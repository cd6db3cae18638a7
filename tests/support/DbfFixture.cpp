#include "DbfFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <stdexcept>

#ifndef LEY5127_TEST_SUPPORT_DIR
#error "LEY5127_TEST_SUPPORT_DIR must name tests/support"
#endif

namespace ley5127::testing {

void writeDbfTables(const QString& folder, const QList<DbfTable>& tables) {
    QJsonArray jsonTables;
    for (const DbfTable& table : tables) {
        QJsonObject object{{"name", table.name}, {"codepage", table.codepage}};
        if (!table.file.isEmpty()) {
            object.insert("file", table.file);
        }
        if (!table.fields.isEmpty()) {
            object.insert("fields", table.fields);
        }
        QJsonArray rows;
        for (const QVariantMap& row : table.rows) {
            rows.append(QJsonObject::fromVariantMap(row));
        }
        object.insert("rows", rows);
        QJsonArray deleted;
        for (int index : table.deleted) {
            deleted.append(index);
        }
        object.insert("deleted", deleted);
        jsonTables.append(object);
    }
    const QJsonObject doc{{"folder", folder}, {"tables", jsonTables}};

    QProcess writer;
    writer.setProcessChannelMode(QProcess::MergedChannels);
    writer.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LEY5127_TEST_SUPPORT_DIR "/write_dbf.py")});
    writer.write(QJsonDocument(doc).toJson(QJsonDocument::Compact));
    writer.closeWriteChannel();
    if (!writer.waitForFinished(60000) || writer.exitStatus() != QProcess::NormalExit ||
        writer.exitCode() != 0) {
        throw std::runtime_error("write_dbf.py failed: " + writer.readAll().toStdString());
    }
}

QList<DbfTable> moratoriumTables(const QList<DbfTable>& withRows) {
    QList<DbfTable> all;
    for (const char* name :
         {"t591Pres", "t591Cuo", "t591Ruvi", "t591Loca", "t591Det", "t591Trib"}) {
        DbfTable table;
        table.name = QString::fromLatin1(name);
        for (const DbfTable& given : withRows) {
            if (given.name.compare(table.name, Qt::CaseInsensitive) == 0) {
                table = given;
            }
        }
        all.append(table);
    }
    return all;
}

}  // namespace ley5127::testing
