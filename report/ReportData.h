#pragma once

#include <QString>
#include <QVariant>

namespace ley5127::report {

// The rows a report runs over: rows by named columns. Column names match without regard to
// case; a missing value is a null QVariant.
class ReportData {
  public:
    virtual ~ReportData() = default;

    virtual int rowCount() const = 0;
    // -1 when there is no such column.
    virtual int columnIndex(const QString& name) const = 0;
    virtual QVariant value(int row, int column) const = 0;
};

}  // namespace ley5127::report
