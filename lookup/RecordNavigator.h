#pragma once

#include <QWidget>

class QAbstractItemView;
class QLabel;

namespace ley5127::lookup {

// A data source's navigation bar: a caption between the first/previous and next/last buttons,
// moving the current row of the view it feeds.
class RecordNavigator : public QWidget {
    Q_OBJECT

  public:
    RecordNavigator(const QString& caption, QAbstractItemView& view, QWidget* parent = nullptr);

    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

  private:
    void moveTo(int row);

    QAbstractItemView& view_;
};

}  // namespace ley5127::lookup
