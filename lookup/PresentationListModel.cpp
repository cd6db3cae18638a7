#include "PresentationListModel.h"

namespace ley5127::lookup {

namespace {

// More than a screen of the grid at once, then a few screens at a time as it scrolls.
constexpr int kFirstRows = 256;
constexpr int kRowsPerFetch = 512;

}  // namespace

void PresentationListModel::setRows(std::shared_ptr<const PresentationList> list,
                                    std::vector<int> rows) {
    // A view that asks for more rows from its slot on the reset would have them inserted while
    // the reset is still being announced.
    fetching_ = true;
    beginResetModel();
    list_ = std::move(list);
    rows_ = std::move(rows);
    shownRows_ = std::min(static_cast<int>(rows_.size()), kFirstRows);
    endResetModel();
    fetching_ = false;
}

int PresentationListModel::setRowsKeepingCurrent(std::shared_ptr<const PresentationList> list,
                                                 std::vector<int> rows, int current) {
    const QVariant kept = current > 0 && current < shownRows_ ? number(current) : QVariant();
    setRows(std::move(list), std::move(rows));
    return kept.isValid() ? std::max(rowOf(kept), 0) : 0;
}

void PresentationListModel::clear() {
    setRows(nullptr, {});
}

const QVariant& PresentationListModel::number(int row) const {
    return list_->number(listRow(row));
}

QVariant PresentationListModel::name(int row) const {
    return list_->name(listRow(row));
}

int PresentationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int PresentationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PresentationListModel::data(const QModelIndex& index, int role) const {
    if (!list_ || !index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return index.column() == 0 ? number(index.row()) : name(index.row());
}

QVariant PresentationListModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return QString();  // the row selector: a blank button per row
    }
    return section == 0 ? QStringLiteral("Presentación") : QStringLiteral("Razón Social");
}

bool PresentationListModel::canFetchMore(const QModelIndex& parent) const {
    // A view that asks for more while told of the rows just added would have them counted twice.
    return !parent.isValid() && !fetching_ && shownRows_ < static_cast<int>(rows_.size());
}

void PresentationListModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent)) {
        showRowsTo(shownRows_ + kRowsPerFetch);
    }
}

void PresentationListModel::showRowsTo(int count) {
    const int shown = std::min(static_cast<int>(rows_.size()), count);
    if (shown <= shownRows_) {
        return;
    }
    fetching_ = true;
    beginInsertRows(QModelIndex(), shownRows_, shown - 1);
    shownRows_ = shown;
    endInsertRows();
    fetching_ = false;
}

int PresentationListModel::rowOf(const QVariant& nPresen) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (list_->number(rows_[row]) == nPresen) {
            showRowsTo(static_cast<int>(row) + 1);
            return static_cast<int>(row);
        }
    }
    return -1;
}

Qt::ItemFlags PresentationListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ley5127::lookup
