#include "QueryRunner.h"

#include <stdexcept>
#include <string>

namespace ley5127::bench {

Rows queryRows(data::Database& db, const QString& sql, const QVariantList& params) {
    const auto recordset = db.openRecordset(sql, data::RecordsetKind::Snapshot, params);
    Rows rows;
    for (int row = 0; row < recordset->recordCount(); ++row) {
        std::vector<QVariant> values;
        for (int column = 0; column < recordset->fieldCount(); ++column) {
            values.push_back(recordset->valueAt(row, column));
        }
        rows.push_back(std::move(values));
    }
    return rows;
}

QVariant queryValue(data::Database& db, const QString& sql, const QVariantList& params) {
    const Rows rows = queryRows(db, sql, params);
    if (rows.size() != 1 || rows.front().size() != 1) {
        throw std::runtime_error("expected one value from " + sql.toStdString());
    }
    return rows.front().front();
}

void requireSameRows(const Rows& measured, const Rows& baseline, const char* what) {
    if (measured != baseline) {
        throw std::runtime_error(std::string(what) + ": " + std::to_string(measured.size()) +
                                 " rows against " + std::to_string(baseline.size()) +
                                 " rows of the baseline, or different values");
    }
}

QString queryPlan(data::Database& db, const QString& sql, const QVariantList& params) {
    QString plan;
    for (const auto& row : queryRows(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params)) {
        plan += QStringLiteral("    ") + row.back().toString() + '\n';
    }
    return plan;
}

}  // namespace ley5127::bench
