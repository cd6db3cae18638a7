#include "PresentationColumns.h"

namespace ley5127::testing {

QVariantMap presentationColumns(int number, const QString& name, const QVariantMap& changes) {
    return withChanges({{"NPRESEN", number},
                        {"DFECPRESEN", "2001-05-03"},
                        {"NCTACTE", 1234567},
                        {"CEXPTE", QStringLiteral("E-%1/01").arg(number)},
                        {"NCUIT", qint64{20123456789}},
                        {"CAPYNOM", name},
                        {"NCODCALLE", 7},
                        {"CNOMCALLE", "SAN MARTIN"},
                        {"NNRODOM", 1234},
                        {"CPISODOM", "2"},
                        {"CDEPTODOM", "B"},
                        {"CBARRIODOM", "CENTRO"},
                        {"NCODLOC", 10},
                        {"CCONCDEUDA", "DEUDA DE LA PRESENTACIÓN"},
                        {"NCODPAGO", 1},
                        {"NCANTCUOTA", 0},
                        {"NCOEFICIEN", 1.0},
                        {"NPERIODICI", 1},
                        {"NDEUDTOTAL", 750.0},
                        {"NANTICIPO", 75.0},
                        {"NIMPCTASIN", 0.0},
                        {"NINTERES", 0.0},
                        {"NTIPOCONT", 1},
                        {"NCODDPCIA", 5}},
                       changes);
}

QVariantMap withChanges(QVariantMap columns, const QVariantMap& changes) {
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        for (auto column = columns.begin(); column != columns.end();) {
            column = column.key().compare(change.key(), Qt::CaseInsensitive) == 0
                         ? columns.erase(column)
                         : std::next(column);
        }
        columns.insert(change.key(), change.value());
    }
    return columns;
}

data::QueryRows queryRowOf(const QVariantMap& columns) {
    return data::QueryRows(columns.keys(), {columns.values()});
}

}  // namespace ley5127::testing
