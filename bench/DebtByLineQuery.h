#pragma once

#include <QString>

namespace ley5127::bench {

// The debt breakdown's first query: the balance of each discount line of presentation ?1.
inline QString debtByLineQuery() {
    return QStringLiteral(
        "SELECT t591DET.NPRESEN, Sum(NIMPUESDEC-(nRetenDec+nPagCtaDec+nPercepDec)) AS Saldo, "
        "t591TRIB.NLINEADISC FROM t591DET INNER JOIN t591TRIB "
        "ON t591DET.CCODIMPUES = t591TRIB.CCODTRIBU "
        "WHERE t591TRIB.CTIPTRIBU='1' AND (NIMPUESDEC-(nRetenDec+nPagCtaDec+nPercepDec))>=0 "
        "AND t591DET.CCODIMPUES<>'ACT' AND t591DET.CCODIMPUES<>'REC' "
        "GROUP BY t591DET.NPRESEN, t591TRIB.NLINEADISC HAVING t591DET.NPRESEN = ?");
}

}  // namespace ley5127::bench
