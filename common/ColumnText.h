#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

// Database values turned into printed texts, where an empty column prints as nothing.
namespace ley5127::common {

// The column's text; a null column gives the empty text.
QString textOf(const QVariant& column);

// The column's number formatted with a number pattern; a null column gives the empty text and
// text that is no number throws RuntimeError::typeMismatch().
QString formatColumn(const QVariant& column, const QString& pattern, const QLocale& locale);

}  // namespace ley5127::common
