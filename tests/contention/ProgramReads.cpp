/*
 * Runs four of the program's reads by number and turns each result into one text, so that a caller
 * can compare whole results with a plain string comparison. runProgramRead picks the read, and the
 * helpers above it query the connection they are given and flatten rows, balances or amounts.
 * Nothing is kept between calls. switchIndexOff changes the connection itself, so it has to run
 * before the reads that are meant to go without the index.
 */
#include "ProgramReads.h"

#include "coupon/core/Consulta.h"
#include "data/Database.h"
#include "data/QueryRows.h"
#include "data/dbf/DbaseModule.h"
#include "debt/LineBalanceQueries.h"
#include "moratorium/MoratoriumQueries.h"
#include "moratorium/SystemLocation.h"

namespace ley5127::contention {

namespace {

// Columns are joined with a bar and rows with a line break, and a null is written as NULL so that
// it differs from an empty text: a row of 1 and null gives "1|NULL". No rows give an empty text.
QString rendered(const data::QueryRows& rows) {
    QStringList text;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < rows.columns().size(); ++column) {
            const QVariant& value = rows.value(row, column);
            values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        text << values.join(QLatin1Char('|'));
    }
    return text.join(QLatin1Char('\n'));
}

QString sheet(data::Database& db, int nPresen) {
    return rendered(data::QueryRows::copyOf(*db.openRecordset(
        moratorium::queries::determinationDetail(), data::RecordsetKind::Snapshot, {nPresen})));
}

// Balances are written with four fixed decimals, so 400 becomes "400.0000", and the last line
// number follows the slash.
QString debt(data::Database& db) {
    const debt::LineBalances balances = debt::loadLineBalances(db, 1234, debt::kLastLine);
    QStringList text;
    for (const double saldo : balances.saldo) {
        text << QString::number(saldo, 'f', 4);
    }
    return text.join(QLatin1Char(' ')) + QStringLiteral(" / ") +
           QString::number(balances.nUltLinea);
}

QString coupon(data::Database& db) {
    const coupon::core::CouponQuery query = coupon::core::Consulta(db, 1234, 3);
    QStringList amounts;
    for (const common::Currency& amount : query.aImpLinea) {
        amounts << QString::number(amount.units());
    }
    return rendered(query.cuota.pageRows) + QStringLiteral(" / ") + amounts.join(QLatin1Char(' '));
}

}  // namespace

// The position of a name is the number runProgramRead takes, so this order and the switch below
// must change together.
QStringList programReadNames() {
    return {QStringLiteral("sheet 1234"), QStringLiteral("sheet 5678"), QStringLiteral("debt 1234"),
            QStringLiteral("coupon 1234/3")};
}

QString runProgramRead(data::Database& db, int which) {
    switch (which) {
        case 0:
            return sheet(db, 1234);
        case 1:
            return sheet(db, 5678);
        case 2:
            return debt(db);
        // Any number other than 0, 1 and 2 lands here, so a new read needs a case of its own.
        default:
            return coupon(db);
    }
}

// The tables live in the connection's temp schema, so other connections to the same database keep
// their index.
void switchIndexOff(data::Database& db, const QString& dataFolder) {
    for (const QString& table : moratorium::kLinkedTables) {
        db.execute(QStringLiteral("DROP TABLE temp.\"%1\"").arg(table));
        // The drop has to come first, since the name must be free. The final false passed to
        // dbaseModuleArguments is what turns the index off.
        db.execute(QStringLiteral("CREATE VIRTUAL TABLE temp.\"%1\" USING %2(%3)")
                       .arg(table, QString::fromLatin1(data::dbf::kModuleName),
                            data::dbf::dbaseModuleArguments(dataFolder, table, false)));
    }
}

}  // namespace ley5127::contention
