/*
 * Builds, in its constructor, the scratch program folder that coupon tests run against. Five more
 * plans go through linkTwoPlans, then Camino gets the system folder, then the report layout is
 * copied in. The methods after it work on that same scratch_ folder and database.
 */
#include "CouponProgram.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "coupon/core/CouponFixture.h"
#include "data/Database.h"
#include "data/Recordset.h"

namespace ley5127::coupon::testing {

namespace {

// The two codes are QVariant so that a null one can leave its column without a value.
QVariantMap plan(int nPresen, const QVariant& nCodPago, const QVariant& nTipoCont, int nCodLoc,
                 const QString& name) {
    // NCUIT is a double because 27111222333 is past the 32-bit int limit of 2147483647.
    return {{"NPRESEN", nPresen},   {"DFECPRESEN", "2002-01-10"},
            {"NCTACTE", 7654321},   {"NCUIT", 27111222333.0},
            {"CAPYNOM", name},      {"CNOMCALLE", "BELGRANO"},
            {"NNRODOM", 55},        {"NCODLOC", nCodLoc},
            {"NCODPAGO", nCodPago}, {"NDEUDTOTAL", 500.0},
            {"NANTICIPO", 100.0},   {"NIMPCTASIN", 50.0},
            {"NINTERES", 5.0},      {"NTIPOCONT", nTipoCont},
            {"NCODDPCIA", 3}};
}

}  // namespace

CouponProgram::CouponProgram() {
    const QVariant none;
    // Only kUndatedInstalment gets instalment rows here; its second leaves out FVENCIM, so the gap
    // sits between two dated ones.
    linkTwoPlans(scratch_,
                 {plan(kCashPlan, 1, 1, 5, QStringLiteral("CONTADO SRL")),
                  plan(kNoPaymentCode, none, 1, 5, QStringLiteral("SIN CÓDIGO")),
                  plan(kNoTaxpayerType, 2, none, 5, QStringLiteral("SIN TIPO")),
                  plan(kUnknownLocality, 2, 2, 99, QStringLiteral("SIN LOCALIDAD")),
                  plan(kUndatedInstalment, 2, 2, 5, QStringLiteral("SIN VENCIMIENTO"))},
                 {{{"NPRESEN", kUndatedInstalment}, {"NCUOTA", 1}, {"FVENCIM", "2002-02-15"}},
                  {{"NPRESEN", kUndatedInstalment}, {"NCUOTA", 2}},
                  {{"NPRESEN", kUndatedInstalment}, {"NCUOTA", 3}, {"FVENCIM", "2002-04-15"}}});
    db().execute(QStringLiteral("INSERT INTO Camino (Ley, cCamino) VALUES (5127, ?)"),
                 {QDir::toNativeSeparators(path(QStringLiteral("sistema")))});
    // QFile::copy does not overwrite, so a file already at layoutPath() also ends in the throw.
    if (!QFile::copy(QStringLiteral(LEY5127_COUPON_LAYOUT), layoutPath())) {
        throw std::runtime_error("cannot copy the coupon layout into the scratch folder");
    }
}

QString CouponProgram::layoutPath() const {
    return path(QStringLiteral("SI404Arx.rpt"));
}

int CouponProgram::manchasRows() {
    // count(*) gives one row even for an empty Manchas, so the field is read without testing for a
    // record.
    return db()
        .openRecordset(QStringLiteral("SELECT count(*) AS n FROM Manchas"),
                       data::RecordsetKind::Snapshot)
        ->field(QStringLiteral("n"))
        .toInt();
}

}  // namespace ley5127::coupon::testing
