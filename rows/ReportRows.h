#pragma once

#include <memory>

#include "report/TableData.h"

namespace ley5127::data {
class QueryRows;
}

namespace ley5127::rows {

// The rows a query handed back as values, as the rows a report runs over.
std::shared_ptr<const report::TableData> reportRows(const data::QueryRows& rows);

}  // namespace ley5127::rows
