#pragma once

#include "ReportData.h"

namespace ley5127::data {
class Recordset;
}

namespace ley5127::report {

// A query's result set as report rows. Reads the recordset's rows without moving it; the
// recordset must outlive the reports and documents that use this.
class RecordsetData : public ReportData {
  public:
    explicit RecordsetData(const data::Recordset& recordset) : recordset_(recordset) {}

    int rowCount() const override;
    int columnIndex(const QString& name) const override;
    QVariant value(int row, int column) const override;

  private:
    const data::Recordset& recordset_;
};

}  // namespace ley5127::report
