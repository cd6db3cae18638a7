#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "PresentationList.h"

namespace ley5127::lookup {

// The search grid's rows: a selection of the presentation list, in its order, with the columns
// "Presentación" (nPresen) and "Razón Social" (cApyNom). The grid learns of the rows a screen
// at a time as it scrolls to them, so a list of half a million is shown as soon as its first
// screen is.
class PresentationListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows the rows of list given by their indices, in that order.
    void setRows(std::shared_ptr<const PresentationList> list, std::vector<int> rows);
    // Shows the rows as setRows does, and returns the grid row to make current: the row of the
    // presentation that was at row current, when the clerk had moved past the first row and it is
    // among the new rows (the grid is then told of it); else 0, the top of the list.
    int setRowsKeepingCurrent(std::shared_ptr<const PresentationList> list, std::vector<int> rows,
                              int current);
    // Shows nothing: no list.
    void clear();
    bool hasList() const { return list_ != nullptr; }

    // The number and name (null for none) of a row of the grid.
    const QVariant& number(int row) const;
    QVariant name(int row) const;

    // The grid row of presentation nPresen, which the grid is then told of; -1 when it is not
    // among the rows.
    int rowOf(const QVariant& nPresen);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  private:
    int listRow(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    void showRowsTo(int count);

    std::shared_ptr<const PresentationList> list_;
    std::vector<int> rows_;  // indices into list_, in the grid's order
    int shownRows_ = 0;      // the rows the grid knows of
    bool fetching_ = false;  // telling the views of rows just added, or of a reset
};

}  // namespace ley5127::lookup
