#include "RecordNavigator.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace ley5127::lookup {

namespace {

QToolButton* navigationButton(const QString& symbol, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(symbol);
    button->setObjectName(name);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

RecordNavigator::RecordNavigator(const QString& caption, QAbstractItemView& view, QWidget* parent)
    : QWidget(parent), view_(view) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = navigationButton(QStringLiteral("|◀"), QStringLiteral("first"), this);
    auto* previous = navigationButton(QStringLiteral("◀"), QStringLiteral("previous"), this);
    auto* label = new QLabel(caption, this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(4);
    auto* next = navigationButton(QStringLiteral("▶"), QStringLiteral("next"), this);
    auto* last = navigationButton(QStringLiteral("▶|"), QStringLiteral("last"), this);
    layout->addWidget(first);
    layout->addWidget(previous);
    layout->addWidget(label, 1);
    layout->addWidget(next);
    layout->addWidget(last);
    connect(first, &QToolButton::clicked, this, &RecordNavigator::moveFirst);
    connect(previous, &QToolButton::clicked, this, &RecordNavigator::movePrevious);
    connect(next, &QToolButton::clicked, this, &RecordNavigator::moveNext);
    connect(last, &QToolButton::clicked, this, &RecordNavigator::moveLast);
}

void RecordNavigator::moveFirst() {
    moveTo(0);
}
void RecordNavigator::movePrevious() {
    moveTo(view_.currentIndex().row() - 1);
}
void RecordNavigator::moveNext() {
    moveTo(view_.currentIndex().row() + 1);
}
void RecordNavigator::moveLast() {
    QAbstractItemModel* model = view_.model();
    if (model == nullptr) {
        return;
    }
    while (model->canFetchMore(QModelIndex())) {  // the last row may not be read yet
        model->fetchMore(QModelIndex());
    }
    moveTo(model->rowCount() - 1);
}

void RecordNavigator::moveTo(int row) {
    QAbstractItemModel* model = view_.model();
    if (model == nullptr || model->rowCount() == 0) {
        return;
    }
    row = std::clamp(row, 0, model->rowCount() - 1);
    const int column = std::max(view_.currentIndex().column(), 0);
    view_.setCurrentIndex(model->index(row, column));
}

}  // namespace ley5127::lookup
