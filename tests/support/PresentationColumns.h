#pragma once

#include <QString>
#include <QVariantMap>

#include "data/QueryRows.h"

namespace ley5127::testing {

// A presentation as t591Pres holds it, with a value in every column the windows and the reports
// read: cash payment of 750.00 with 75.00 down, full address in locality 10, office 5, type 1.
// changes replace columns, whatever the letter case of their names, or blank them (null).
QVariantMap presentationColumns(int number, const QString& name, const QVariantMap& changes = {});

// columns with changes applied, names compared without regard to letter case.
QVariantMap withChanges(QVariantMap columns, const QVariantMap& changes);

// One row with these columns and values, as a query hands it back: a presentation row for the
// typed rows and the reports.
data::QueryRows queryRowOf(const QVariantMap& columns);

}  // namespace ley5127::testing
