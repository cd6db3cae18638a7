#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "data/Recordset.h"

namespace ley5127::lookup {

// The search grid's rows: a read-only view of the current result set, with the columns
// "Presentación" (nPresen) and "Razón Social" (cApyNom).
class PresentationListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows a new result set; the model owns it from then on.
    void setRecordset(std::unique_ptr<data::Recordset> recordset);
    data::Recordset* recordset() const { return recordset_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The rows are read from the result set as the grid scrolls to them.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    // Reading further rows failed; the rows read so far stay. The text is the command message.
    void fetchFailed(const QString& message);

  private:
    std::unique_ptr<data::Recordset> recordset_;
    int shownRows_ = 0;      // the rows of the result set the grid knows of
    bool fetching_ = false;  // telling the views of rows just read
    int numberColumn_ = -1;
    int nameColumn_ = -1;
};

}  // namespace ley5127::lookup
