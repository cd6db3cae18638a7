#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace ley5127::moratorium {

// The law whose row of Camino holds the remembered system folder.
inline constexpr int kLey = 5127;

// Where the moratorium system lives unless the user says otherwise.
#ifdef Q_OS_WIN
inline const QString kDefaultSystemFolder = QStringLiteral("C:\\Ley5127");
#else
inline const QString kDefaultSystemFolder = QStringLiteral("/opt/Ley5127");
#endif

// The file whose presence in the data folder makes a folder a valid location.
inline const QString kMarkerFile = QStringLiteral("t591Pres.dbf");

// The six moratorium tables, always handled in this order.
inline const QStringList kLinkedTables = {QStringLiteral("t591Pres"), QStringLiteral("t591Cuo"),
                                          QStringLiteral("t591Ruvi"), QStringLiteral("t591Loca"),
                                          QStringLiteral("t591Det"),  QStringLiteral("t591Trib")};

// The data folder of a system folder: the text unchanged, then "<sep>Datos<sep>".
inline QString RutaDatos(const QString& systemFolder) {
    const QChar separator = QDir::separator();
    return systemFolder + separator + QStringLiteral("Datos") + separator;
}

// Connect text of a linked dBASE table in a data folder.
inline QString dbaseConnectText(const QString& dataFolder) {
    return QStringLiteral("dBASE IV;=DATABASE=") + dataFolder;
}

}  // namespace ley5127::moratorium
