#include "PresentationListModel.h"

#include "widgets/MessageBoxes.h"

namespace ley5127::lookup {

namespace {

constexpr int kRowsPerFetch = 512;

}  // namespace

void PresentationListModel::setRecordset(std::unique_ptr<data::Recordset> recordset) {
    beginResetModel();
    recordset_ = std::move(recordset);
    shownRows_ = recordset_ ? recordset_->recordCount() : 0;
    numberColumn_ = recordset_ ? recordset_->fieldIndex(QStringLiteral("nPresen")) : -1;
    nameColumn_ = recordset_ ? recordset_->fieldIndex(QStringLiteral("cApyNom")) : -1;
    endResetModel();
}

int PresentationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int PresentationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant PresentationListModel::data(const QModelIndex& index, int role) const {
    if (!recordset_ || !index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    const int column = index.column() == 0 ? numberColumn_ : nameColumn_;
    return column < 0 ? QVariant() : recordset_->valueAt(index.row(), column);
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
    // A view that asks for more while told of the rows just read would have them counted twice.
    return !parent.isValid() && !fetching_ && recordset_ && recordset_->canFetchMore();
}

void PresentationListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) {
        return;
    }
    QString failure;
    try {
        recordset_->fetchMore(kRowsPerFetch);
    } catch (const std::exception& error) {
        failure = widgets::commandErrorText(error);
        recordset_->stopFetching();
    }
    const int read = recordset_->recordCount();
    if (read > shownRows_) {
        fetching_ = true;
        beginInsertRows(QModelIndex(), shownRows_, read - 1);
        shownRows_ = read;
        endInsertRows();
        fetching_ = false;
    }
    if (!failure.isEmpty()) {
        emit fetchFailed(failure);
    }
}

Qt::ItemFlags PresentationListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ley5127::lookup
