/*
 * Supplies the data the coupon tests share, in two forms: a ready-made row with its inputs for
 * tests of texts, and linked DBF tables for tests that read through the engine. The amounts of
 * both agree: the debt lines of 400, 255, 200 and 145 add up to 1000, and an instalment of 100
 * splits over them into the 40, 25.50, 20 and 14.50 of instalmentInputs. Changing one side means
 * changing the other.
 */
#include "CouponFixture.h"

namespace ley5127::coupon::testing {

namespace {

using common::Currency;

ley5127::testing::DbfTable table(const QString& name, const QList<QVariantMap>& rows) {
    return ley5127::testing::DbfTable(name, rows);
}

}  // namespace

// nTipoCont is a QVariant so that a test can leave the column null. NCUIT is given as a double
// because its eleven digits do not fit a 32-bit int.
QVariantMap presentation(int nPresen, const QVariant& nTipoCont, const QString& name) {
    return {{"NPRESEN", nPresen},     {"DFECPRESEN", "2002-01-10"},
            {"NCTACTE", 1234567},     {"NCUIT", 20123456789.0},
            {"CAPYNOM", name},        {"CNOMCALLE", "SAN MARTIN"},
            {"NNRODOM", 1234},        {"CPISODOM", "2"},
            {"CDEPTODOM", "B"},       {"CBARRIODOM", "CENTRO"},
            {"NCODLOC", 5},           {"NCODPAGO", 2},
            {"NDEUDTOTAL", 1000.0},   {"NANTICIPO", 200.0},
            {"NIMPCTASIN", 100.0},    {"NINTERES", 15.5},
            {"NTIPOCONT", nTipoCont}, {"NCODDPCIA", 7}};
}

namespace {

// The 115.50 is the presentation's NIMPCTASIN of 100 plus its NINTERES of 15.50.
QVariantMap instalment(int nPresen, int nCuota, const QString& due) {
    return {{"NPRESEN", nPresen}, {"NCUOTA", nCuota}, {"FVENCIM", due}, {"NIMPCUOTA", 115.5}};
}

QVariantMap detail(int nPresen, const QString& code, double declared, double update,
                   double interest) {
    return {{"NPRESEN", nPresen},   {"CCODIMPUES", code},    {"NIMPUESDEC", declared},
            {"NRETENDEC", 0.0},     {"NPAGCTADEC", 0.0},     {"NPERCEPDEC", 0.0},
            {"NACTUALPAR", update}, {"NINTRESPAR", interest}};
}

QVariantMap taxCode(const QString& code, int line) {
    return {{"CCODTRIBU", code}, {"CNOMTRIBU", code}, {"CTIPTRIBU", "1"}, {"NLINEADISC", line}};
}

}  // namespace

moratorium::CouponRow instalmentRow() {
    moratorium::CouponRow row;
    row.nPresen = kTypeOnePlan;
    row.nCuit = 20123456789.0;
    row.nCtaCte = 1234567;
    row.cApyNom = QStringLiteral("GARCÍA PÉREZ, JOSÉ");
    row.domicilio.cNomCalle = QStringLiteral("SAN MARTIN");
    row.domicilio.nNroDom = 1234;
    row.domicilio.cPisoDom = QStringLiteral("2");
    row.domicilio.cDeptoDom = QStringLiteral("B");
    row.domicilio.cBarrioDom = QStringLiteral("CENTRO");
    row.domicilio.nCodLoc = 5;
    row.domicilio.cNomLoc = QStringLiteral("CALVIRA");
    row.domicilio.cNomProv = QStringLiteral("ORVANTO");
    row.domicilio.nCodPost = 4700;
    row.nCuota = 3;
    // The linked tables give this date to number 2 and 15 March to number 3, so the row is not the
    // one Consulta reads for number 3.
    row.fVencim = QStringLiteral("2002-02-15");
    row.nCodDpcia = 7;
    return row;
}

core::CouponInputs instalmentInputs() {
    // Lines not set below stay at zero and are expected as "0,00" on the coupon.
    core::CouponInputs inputs;
    inputs.aImpLinea[1] = Currency::fromDouble(40.0);
    inputs.aImpLinea[2] = Currency::fromDouble(25.5);
    inputs.aImpLinea[10] = Currency::fromDouble(20.0);
    inputs.aImpLinea[11] = Currency::fromDouble(14.5);
    inputs.dInteres = 15.5;
    // Only 16 days after 15 February in 30-day months, well under the 60 that charge interest by
    // themselves, so the interest rests on the ticked box.
    inputs.hoy = QDate(2002, 3, 1);
    inputs.chkInt = true;
    return inputs;
}

void linkTwoPlans(ley5127::testing::TestDatabase& scratch,
                  const QList<QVariantMap>& extraPresentations,
                  const QList<QVariantMap>& extraInstalments) {
    QList<QVariantMap> presentations = {
        presentation(kTypeOnePlan, 1, QStringLiteral("GARCÍA PÉREZ, JOSÉ")),
        presentation(kTypeTwoPlan, 2, QStringLiteral("D'ANGELO HNOS. S.R.L."))};
    // Added before the loop below, so that the extra presentations get debt lines too.
    presentations += extraPresentations;
    QList<QVariantMap> details;
    for (const QVariantMap& row : presentations) {
        const int plan = row.value(QStringLiteral("NPRESEN")).toInt();
        details += detail(plan, QStringLiteral("IB"), 400, 0, 0);
        details += detail(plan, QStringLiteral("SE"), 255, 0, 0);
        details += detail(plan, QStringLiteral("ACT"), 200, 0, 0);
        details += detail(plan, QStringLiteral("REC"), 145, 0, 0);
    }
    // Number 1 of the type-1 plan is its down payment and falls on the presentation date. The
    // type-2 plan has no row for its down payment, number 0.
    const QList<QVariantMap> instalments =
        QList<QVariantMap>{
            instalment(kTypeOnePlan, 1, "2002-01-10"), instalment(kTypeOnePlan, 2, "2002-02-15"),
            instalment(kTypeOnePlan, 3, "2002-03-15"), instalment(kTypeTwoPlan, 1, "2002-02-15"),
            instalment(kTypeTwoPlan, 2, "2002-03-15")} +
        extraInstalments;
    // The single locality is the one every row from presentation() names; a presentation with
    // another code would yield no coupon row.
    scratch.linkMoratorium({table("t591Pres", presentations), table("t591Cuo", instalments),
                            table("t591Loca", {{{"NCODLOC", 5},
                                                {"CNOMLOC", "CALVIRA"},
                                                {"CNOMPROV", "ORVANTO"},
                                                {"NCODPOST", 4700}}}),
                            table("t591Det", details),
                            table("t591Trib", {taxCode("IB", 1), taxCode("SE", 2),
                                               taxCode("ACT", 10), taxCode("REC", 11)})});
}

}  // namespace ley5127::coupon::testing
