#include "Recordset.h"

#include "QuotedIdentifier.h"

#include <QVariantList>

#include "DbError.h"
#include "EngineErrors.h"
#include "SqliteValues.h"
#include "Statement.h"

namespace ley5127::data {

Recordset::Recordset(sqlite3* db, RecordsetKind kind, QStringList columns, QStringList baseTables,
                     QStringList baseColumns, std::unique_ptr<Statement> rows)
    : db_(db),
      kind_(kind),
      columns_(std::move(columns)),
      baseTables_(std::move(baseTables)),
      baseColumns_(std::move(baseColumns)),
      rows_(std::move(rows)) {}

Recordset::~Recordset() = default;

bool Recordset::fetchMore(int maxRows) {
    const auto read = [this, maxRows] {
        for (int n = 0; rows_ && n < maxRows; ++n) {
            if (!rows_->step()) {
                rows_.reset();  // finalized at once: a finished statement holds nothing open
                break;
            }
            for (int column = 0; column < columns_.size(); ++column) {
                values_.push_back(columnValue(rows_->handle(), column));
            }
            ++rowCount_;
        }
    };
    if (guard_ && rows_) {
        guard_(read);
    } else {
        read();
    }
    return rows_ != nullptr;
}

void Recordset::stopFetching() {
    rows_.reset();
}

void Recordset::fetchAll() {
    while (fetchMore(4096)) {
    }
}

void Recordset::moveNext() {
    if (eof()) {
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("No hay un registro activo."));
    }
    ++current_;
    if (current_ == rowCount_) {
        fetchMore(1);  // walking on reads the rows not read yet
    }
}

void Recordset::moveTo(int row) {
    if (row < 0 || row > recordCount()) {
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("No hay un registro activo."));
    }
    current_ = static_cast<std::size_t>(row);
}

int Recordset::fieldIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int Recordset::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0) {
        throw itemNotFound(name);
    }
    return index;
}

QVariant Recordset::field(const QString& name) const {
    const int index = requireField(name);
    if (eof()) {
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("No hay un registro activo."));
    }
    return valueAt(static_cast<int>(current_), index);
}

void Recordset::addNew() {
    if (kind_ != RecordsetKind::Dynaset) {
        throw DbError(ErrorNumber::NotUpdatable,
                      QStringLiteral("No se puede actualizar. La base de datos o el objeto es de "
                                     "sólo lectura."));
    }
    pending_ = std::make_unique<std::vector<std::optional<QVariant>>>(columns_.size());
}

void Recordset::setField(const QString& name, const QVariant& value) {
    const int index = requireField(name);
    if (!pending_) {
        throw DbError(ErrorNumber::NotUpdatable,
                      QStringLiteral("Actualización u operación cancelada sin AddNew o Edit."));
    }
    (*pending_)[static_cast<std::size_t>(index)] = value;
}

void Recordset::update() {
    if (!pending_) {
        throw DbError(ErrorNumber::NotUpdatable,
                      QStringLiteral("Actualización u operación cancelada sin AddNew o Edit."));
    }
    // The row goes to the one table that every assigned column comes from.
    QString table;
    QStringList names;
    QVariantList values;
    for (int i = 0; i < columns_.size(); ++i) {
        const std::optional<QVariant>& value = (*pending_)[static_cast<std::size_t>(i)];
        if (!value) {
            continue;
        }
        const QString& source = baseTables_.value(i);
        if (source.isEmpty() || (!table.isEmpty() && source != table)) {
            throw DbError(
                ErrorNumber::NotUpdatable,
                QStringLiteral("No se puede actualizar el campo '%1'.").arg(columns_.at(i)));
        }
        table = source;
        names << quotedIdentifier(baseColumns_.value(i));
        values << *value;
    }
    if (table.isEmpty()) {
        throw DbError(ErrorNumber::NotUpdatable,
                      QStringLiteral("No se asignó ningún campo al registro nuevo."));
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i) {
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quotedIdentifier(table), names.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(',')));
    Statement statement(db_, sql, values, nullptr);
    statement.step();
    for (const std::optional<QVariant>& value : *pending_) {
        values_.push_back(value.value_or(QVariant()));
    }
    pending_.reset();
    ++rowCount_;
}

void Recordset::cancelUpdate() {
    pending_.reset();
}

}  // namespace ley5127::data
