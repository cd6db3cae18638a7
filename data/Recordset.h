#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace ley5127::data {

class Statement;

enum class RecordsetKind { Dynaset = 2, Snapshot = 4 };

// The rows of one query. A dynaset can also add rows to the table its columns come from. Field
// names match without regard to letter case; a null value is a null QVariant.
// Rows are read from the statement as they are asked for: openRecordset reads them all unless
// the caller asks to read on demand (a long list shown in a grid), and then recordCount() counts
// the rows read so far, which is more than zero whenever the query has a row.
class Recordset {
  public:
    Recordset(sqlite3* db, RecordsetKind kind, QStringList columns, QStringList baseTables,
              QStringList baseColumns, std::unique_ptr<Statement> rows);
    ~Recordset();

    // Reads up to maxRows more rows; false when the statement has none left. Throws DbError.
    bool fetchMore(int maxRows);
    // Wraps every later read of rows: the data layer checks that the files read are unchanged.
    using FetchGuard = std::function<void(const std::function<void()>&)>;
    void guardLaterFetches(FetchGuard guard) { guard_ = std::move(guard); }
    void fetchAll();
    bool canFetchMore() const { return rows_ != nullptr; }
    void stopFetching();

    RecordsetKind kind() const { return kind_; }
    bool eof() const { return current_ >= rowCount_; }
    void moveFirst() { current_ = 0; }
    void moveNext();
    int recordCount() const { return static_cast<int>(rowCount_); }
    int position() const { return static_cast<int>(current_); }
    void moveTo(int row);

    int fieldCount() const { return static_cast<int>(columns_.size()); }
    const QStringList& fieldNames() const { return columns_; }
    int fieldIndex(const QString& name) const;  // -1 when absent
    QVariant field(const QString& name) const;  // of the current row
    const QVariant& valueAt(int row, int column) const {
        return values_.at(static_cast<std::size_t>(row) * columns_.size() + column);
    }

    // Dynaset editing: addNew, assign fields, update inserts the row.
    void addNew();
    void setField(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();

  private:
    int requireField(const QString& name) const;

    sqlite3* db_;
    RecordsetKind kind_;
    QStringList columns_;
    QStringList baseTables_;
    QStringList baseColumns_;
    std::unique_ptr<Statement> rows_;  // the rows not read yet; null once all are read
    std::vector<QVariant> values_;     // row after row, fieldCount() values each
    std::size_t rowCount_ = 0;
    std::size_t current_ = 0;
    std::unique_ptr<std::vector<std::optional<QVariant>>> pending_;  // the row being added
    FetchGuard guard_;
};

}  // namespace ley5127::data
