#include "LineBalanceQueries.h"

#include "common/Rounding.h"
#include "common/RuntimeError.h"
#include "common/VariantNumber.h"
#include "data/Database.h"
#include "moratorium/DebtQueries.h"

namespace ley5127::debt {

namespace {

// A discount line number used as a table index: a stored 2.5 or 3.5 is rounded to the nearest
// whole number, half to even, rather than cut.
int lineIndex(const QVariant& value, int highestLine) {
    const double line = common::roundHalfEvenToInteger(common::requireNumber(value));
    if (line < 0 || line > highestLine) {
        throw common::RuntimeError::subscriptOutOfRange();
    }
    return static_cast<int>(line);
}

double& saldoOf(LineBalances& balances, int line) {
    return balances.saldo[static_cast<std::size_t>(line)];
}

// Adds the named sum of the query's row, when it has one, to a line.
void addSumToLine(data::Database& db, const QString& sql, int nPresen,
                  std::initializer_list<std::pair<const char*, int>> columnsToLines,
                  LineBalances& balances) {
    const auto rows = db.openRecordset(sql, data::RecordsetKind::Snapshot, {nPresen});
    if (rows->eof()) {
        return;
    }
    for (const auto& [column, line] : columnsToLines) {
        saldoOf(balances, line) += common::requireNumber(rows->field(QString::fromUtf8(column)));
    }
}

}  // namespace

LineBalances loadLineBalances(data::Database& db, int nPresen, int highestLine) {
    LineBalances balances;
    // The four queries read t591Det together: sums of two states of the file would not add up.
    db.readTogether([&] {
        balances = LineBalances{};
        const auto taxLines = db.openRecordset(moratorium::queries::taxLineBalances(),
                                               data::RecordsetKind::Snapshot, {nPresen});
        for (; !taxLines->eof(); taxLines->moveNext()) {
            const int line = lineIndex(taxLines->field(QStringLiteral("NLINEADISC")), highestLine);
            saldoOf(balances, line) =
                common::requireNumber(taxLines->field(QStringLiteral("Saldo")));
            balances.nUltLinea = std::max(balances.nUltLinea, line);
        }
        addSumToLine(db, moratorium::queries::partialUpdateAndInterest(), nPresen,
                     {{"TotActual", kUpdateLine}, {"TotIntRes", kInterestLine}}, balances);
        addSumToLine(db, moratorium::queries::updateRows(), nPresen, {{"TotActual", kUpdateLine}},
                     balances);
        addSumToLine(db, moratorium::queries::interestRows(), nPresen,
                     {{"TotIntRes", kInterestLine}}, balances);
    });

    // A non-zero interest or update line takes the remainder, even a negative one.
    if (saldoOf(balances, kInterestLine) != 0) {
        balances.nUltLinea = kInterestLine;
    } else if (saldoOf(balances, kUpdateLine) != 0) {
        balances.nUltLinea = kUpdateLine;
    }
    return balances;
}

}  // namespace ley5127::debt
