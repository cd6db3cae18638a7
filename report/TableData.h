#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include "ReportData.h"

namespace ley5127::report {

// Rows held in memory: for values the program computes itself, and for tests.
class TableData : public ReportData {
  public:
    explicit TableData(QStringList columns);

    // A row with one value per column, in column order.
    void addRow(QList<QVariant> values);

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    int columnIndex(const QString& name) const override;
    QVariant value(int row, int column) const override;

  private:
    QStringList columns_;
    QList<QList<QVariant>> rows_;
};

}  // namespace ley5127::report
