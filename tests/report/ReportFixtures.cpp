#include "ReportFixtures.h"

#include <QDate>
#include <QDir>

namespace ley5127::report::testing {

QString layoutPath(const QString& fileName) {
    return QDir(QStringLiteral(LEY5127_REPORT_TEST_LAYOUTS)).filePath(fileName);
}

QLocale testLocale() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

std::shared_ptr<TableData> sheetRows(int count) {
    auto rows = std::make_shared<TableData>(
        QStringList{QStringLiteral("NLINEA"), QStringLiteral("Concepto"), QStringLiteral("Fecha"),
                    QStringLiteral("Total")});
    const QDate first(2001, 5, 1);
    for (int line = 1; line <= count; ++line) {
        rows->addRow({line, QStringLiteral("Línea %1").arg(line),
                      first.addDays(line).toString(Qt::ISODate),
                      line == 5 ? QVariant() : QVariant(line * 10.25)});
    }
    return rows;
}

QRectF sheetBoxPoints(int marginLeft, int bandTop, int left, int top, int width, int height) {
    return {(marginLeft + left) / 20.0, (bandTop + top) / 20.0, width / 20.0, height / 20.0};
}

}  // namespace ley5127::report::testing
