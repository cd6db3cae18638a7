#include "DebtQueries.h"

namespace ley5127::moratorium::queries {

// The presentation is filtered before grouping (the same rows as filtering the groups) so that
// the lookup can use the index on NPRESEN instead of grouping the whole detail file.
QString taxLineBalances() {
    return QStringLiteral(
        "SELECT t591Det.NPRESEN, "
        "Sum(t591Det.NIMPUESDEC - (t591Det.NRETENDEC + t591Det.NPAGCTADEC + "
        "t591Det.NPERCEPDEC)) AS Saldo, t591Trib.NLINEADISC "
        "FROM t591Det INNER JOIN t591Trib "
        "ON t591Det.CCODIMPUES = t591Trib.CCODTRIBU "
        "WHERE t591Det.NPRESEN = ?1 AND t591Trib.CTIPTRIBU = '1' "
        "AND (t591Det.NIMPUESDEC - (t591Det.NRETENDEC + t591Det.NPAGCTADEC + "
        "t591Det.NPERCEPDEC)) >= 0 "
        "AND t591Det.CCODIMPUES <> 'ACT' "
        "AND t591Det.CCODIMPUES <> 'REC' "
        "GROUP BY t591Det.NPRESEN, t591Trib.NLINEADISC");
}

QString partialUpdateAndInterest() {
    return QStringLiteral(
        "SELECT t591Det.NPRESEN, Sum(t591Det.NACTUALPAR) AS TotActual, "
        "Sum(t591Det.NINTRESPAR) AS TotIntRes "
        "FROM t591Det WHERE t591Det.NPRESEN = ?1 GROUP BY t591Det.NPRESEN");
}

namespace {

QString declaredAmountOfCode(const QString& alias, const QString& code) {
    return QStringLiteral(
               "SELECT t591Det.NPRESEN, Sum(t591Det.NIMPUESDEC) AS %1 FROM t591Det "
               "WHERE t591Det.NPRESEN = ?1 AND t591Det.CCODIMPUES = '%2' "
               "GROUP BY t591Det.NPRESEN, t591Det.CCODIMPUES")
        .arg(alias, code);
}

}  // namespace

QString updateRows() {
    return declaredAmountOfCode(QStringLiteral("TotActual"), QStringLiteral("ACT"));
}

QString interestRows() {
    return declaredAmountOfCode(QStringLiteral("TotIntRes"), QStringLiteral("REC"));
}

}  // namespace ley5127::moratorium::queries
