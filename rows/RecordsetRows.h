#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

#include "report/TableData.h"

namespace ley5127::data {
class QueryRows;
class Recordset;
}  // namespace ley5127::data

namespace ley5127::rows {

// Column values that replace a result set's own, by lower-case column name.
using Replacements = QHash<QString, QVariant>;

// Every row of a result set as report rows, copied, so that a document made from them outlives
// the result set; the result set is not moved.
std::shared_ptr<const report::TableData> recordsetRows(const data::Recordset& recordset,
                                                       const Replacements& replacements = {});

// The rows a query handed back as values, as report rows.
std::shared_ptr<const report::TableData> queryRows(const data::QueryRows& rows);

}  // namespace ley5127::rows
