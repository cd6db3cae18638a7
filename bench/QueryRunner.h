#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

#include "data/Database.h"

namespace ley5127::bench {

using Rows = std::vector<std::vector<QVariant>>;

// All rows of a query through the engine adapter, as the program reads them.
Rows queryRows(data::Database& db, const QString& sql, const QVariantList& params = {});

// The one value of a one-row, one-column query.
QVariant queryValue(data::Database& db, const QString& sql, const QVariantList& params = {});

// Throws when two connections answer the same query differently: a benchmark of wrong rows
// measures nothing.
void requireSameRows(const Rows& measured, const Rows& baseline, const char* what);

// SQLite's plan of a query, one step a line.
QString queryPlan(data::Database& db, const QString& sql, const QVariantList& params);

}  // namespace ley5127::bench
