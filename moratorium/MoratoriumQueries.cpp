#include "MoratoriumQueries.h"

namespace ley5127::moratorium::queries {

QString presentationNames() {
    return QStringLiteral("SELECT nPresen, cApyNom FROM t591Pres");
}

QString searchAll() {
    return QStringLiteral("SELECT nPresen, cApyNom FROM t591Pres ORDER BY cApyNom COLLATE SPANISH");
}

QString searchByName() {
    return QStringLiteral(
        "SELECT nPresen, cApyNom FROM t591Pres WHERE cApyNom LIKE ?1 "
        "ORDER BY cApyNom COLLATE SPANISH");
}

QString presentationCheck() {
    return QStringLiteral(
        "SELECT t591Pres.NPRESEN, t591Pres.DFECPRESEN, t591Pres.NCTACTE, t591Pres.CEXPTE, "
        "t591Pres.NCUIT, t591Pres.CAPYNOM, t591Pres.NCODCALLE, t591Pres.CNOMCALLE, "
        "t591Pres.NNRODOM, t591Pres.CPISODOM, t591Pres.CDEPTODOM, t591Pres.CBARRIODOM, "
        "t591Pres.NCODLOC, t591Loca.CNOMLOC, t591Loca.CNOMPROV, t591Loca.NCODPOST, "
        "t591Pres.CCONCDEUDA, t591Pres.NCODPAGO, t591Pres.NCANTCUOTA, t591Pres.NDEUDTOTAL, "
        "t591Pres.NANTICIPO, t591Pres.NCOEFICIEN, t591Pres.NPERIODICI, "
        "iif(t591Pres.NCODPAGO = 1, 0, t591Pres.NDEUDTOTAL - t591Pres.NANTICIPO) AS nSalFin, "
        "t591Pres.NIMPCTASIN, t591Pres.NINTERES, "
        "t591Pres.NIMPCTASIN + t591Pres.NINTERES AS nImpCtaCon, "
        "t591Pres.NTIPOCONT, t591Pres.nCodDpcia "
        "FROM t591Pres INNER JOIN t591Loca ON t591Pres.NCODLOC = t591Loca.NCODLOC "
        "WHERE t591Pres.NPRESEN = ?1");
}

QString determinationDetail() {
    // A line's balance: declared tax less retentions, payments on account and perceptions.
    const QString balance = QStringLiteral(
        "(t591Det.NIMPUESDEC - (t591Det.NRETENDEC + t591Det.NPAGCTADEC + t591Det.NPERCEPDEC))");
    const QString saldo = QStringLiteral("iif(%1 > 0, %1, 0)").arg(balance);
    // A missing part of the joined text is empty, so the line still names what it has.
    return QStringLiteral(
               "SELECT t591Det.NPRESEN, t591Det.NLINEA, "
               "ifnull(t591Det.CCODIMPUES, '') || '-' || ifnull(t591Trib.CNOMTRIBU, '') || '-' "
               "|| ifnull(t591Det.CCODACTUAC, '') || '-' || ifnull(t591Trib_1.CNOMTRIBU, '') "
               "AS Impuesto, "
               "ifnull(format(t591Det.NPERFISDEC, '0000/00'), '') || '-' || "
               "ifnull(t591Det.NQUINCEDEC, '') AS Periodo, "
               "t591Det.DFECVENDEC, t591Det.nActuacion, "
               "t591Det.NCODRUBDEC, t591Det.NMONIMPDEC, t591Det.NALICUODEC, "
               "t591Det.NIMPUESDEC, t591Det.NRETENDEC, t591Det.NPAGCTADEC, "
               "t591Det.NACTUALPAR, t591Det.NINTRESPAR, t591Det.NPERCEPDEC, "
               "%1 AS Saldo, "
               "%1 + t591Det.NACTUALPAR + t591Det.NINTRESPAR AS Total, "
               "t591Trib.CTIPTRIBU AS [t591Trib.CTIPTRIBU], "
               "t591Trib_1.CTIPTRIBU AS [t591Trib_1.CTIPTRIBU] "
               "FROM (t591Det LEFT JOIN t591Trib ON t591Det.CCODIMPUES = t591Trib.CCODTRIBU) "
               "LEFT JOIN t591Trib AS t591Trib_1 ON t591Det.CCODACTUAC = t591Trib_1.CCODTRIBU "
               "WHERE (t591Det.nPresen = ?1 AND t591Trib.CTIPTRIBU = '1' "
               "AND t591Trib_1.CTIPTRIBU = '2') "
               "OR (t591Det.nPresen = ?1 AND t591Trib_1.CTIPTRIBU IS NULL) "
               "ORDER BY t591Det.NLINEA")
        .arg(saldo);
}

namespace {

QString couponColumns(const QString& instalmentColumns) {
    return QStringLiteral(
               "SELECT p.nPresen, p.nCuit, p.nCtaCte, p.cApyNom, p.cNomCalle, p.nNroDom, "
               "p.cPisoDom, p.cDeptoDom, p.cBarrioDom, p.nCodLoc, l.cNomLoc, l.cNomProv, "
               "l.nCodPost, %1, p.nInteres, m.barra AS c1, m.mancha, "
               "'' AS c3, '' AS c4, '' AS c5, '' AS c6, '' AS c7, '' AS c8, "
               "p.nDeudTotal, p.nImpCtaSin, p.nAnticipo, p.nTipoCont, p.nCodDpcia, p.nCodPago ")
        .arg(instalmentColumns);
}

}  // namespace

QString couponInstalment() {
    return couponColumns(QStringLiteral("c.nCuota, c.fVencim")) +
           QStringLiteral(
               "FROM ((t591Pres AS p INNER JOIN t591Cuo AS c ON p.nPresen = c.nPresen) "
               "INNER JOIN t591Loca AS l ON p.nCodLoc = l.nCodLoc) "
               "LEFT JOIN Manchas AS m ON m.nPresen = p.nPresen "
               "WHERE p.nPresen = ?1 AND c.nCuota = ?2");
}

QString couponDownPayment() {
    return couponColumns(QStringLiteral("0 AS nCuota, p.dFecPresen AS fVencim")) +
           QStringLiteral(
               "FROM (t591Pres AS p INNER JOIN t591Loca AS l ON p.nCodLoc = l.nCodLoc) "
               "LEFT JOIN Manchas AS m ON m.nPresen = p.nPresen "
               "WHERE p.nPresen = ?1");
}

QString planInstalmentsFrom() {
    return QStringLiteral(
        "SELECT nCuota FROM t591Cuo WHERE nPresen = ?1 AND nCuota >= ?2 ORDER BY nCuota");
}

QString firstPresentation() {
    // Every column: a scan of one narrow column would first copy it from the whole file.
    return QStringLiteral("SELECT * FROM t591Pres LIMIT 1");
}

}  // namespace ley5127::moratorium::queries
