#pragma once

#include <functional>
#include <memory>

#include "RowView.h"
#include "Statement.h"

namespace ley5127::data::dbf {
class ReadRun;
}

namespace ley5127::data {

class ReadRetry;

// A long read handed over a piece at a time (Database::readRowsInPieces), so that a window shows
// the first rows while the rest arrive and stays responsive between pieces. Every piece reads the
// state of the files the first piece found. It must not outlive its database.
class RowStream {
  public:
    // statement: the rest of the rows of the run's first piece; null when it had them all.
    RowStream(ReadRetry& retry, std::shared_ptr<dbf::ReadRun> run,
              std::unique_ptr<Statement> statement);

    // Hands up to maxRows more rows to row, in the statement's order; false once every row has
    // been handed. Throws DbError FileBeingWritten when a file changed since the first piece
    // (the read must start again), and DbError as the statement does.
    bool readMore(int maxRows, const std::function<void(const RowView&)>& row);
    bool finished() const { return statement_ == nullptr; }

    // Steps statement up to maxRows rows, handing each to row; false when it has no more.
    static bool stepRows(Statement& statement, int maxRows,
                         const std::function<void(const RowView&)>& row);

  private:
    ReadRetry& retry_;
    std::shared_ptr<dbf::ReadRun> run_;
    std::unique_ptr<Statement> statement_;  // null once it has no more rows
};

}  // namespace ley5127::data
