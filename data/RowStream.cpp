#include "RowStream.h"

#include "ReadRetry.h"

namespace ley5127::data {

RowStream::RowStream(ReadRetry& retry, std::shared_ptr<dbf::ReadRun> run,
                     std::unique_ptr<Statement> statement)
    : retry_(retry), run_(std::move(run)), statement_(std::move(statement)) {}

bool RowStream::stepRows(Statement& statement, int maxRows,
                         const std::function<void(const RowView&)>& row) {
    const RowView view(statement.handle());
    for (int n = 0; n < maxRows; ++n) {
        if (!statement.step()) {
            return false;
        }
        row(view);
    }
    return true;
}

bool RowStream::readMore(int maxRows, const std::function<void(const RowView&)>& row) {
    if (!statement_) {
        return false;
    }
    retry_.readMore(run_, [this, maxRows, &row] {
        if (!stepRows(*statement_, maxRows, row)) {
            statement_.reset();  // finalized at once: a finished read holds no file open
        }
    });
    return statement_ != nullptr;
}

}  // namespace ley5127::data
