#include "ValidoCuota.h"

#include "common/VariantNumber.h"
#include "data/Database.h"

namespace ley5127::coupon {

namespace {

constexpr double kContado = 1;
constexpr double kFinanciado = 2;
constexpr double kContribuyenteComun = 1;
constexpr double kAgenteDeRetencion = 2;

// A column without a value matches no rule that names it.
std::optional<QString> ruleRejection(const data::Recordset& rsPresen, int nCuota) {
    const QVariant nCodPago = rsPresen.field(QStringLiteral("nCodPago"));
    if (common::holdsNumber(nCodPago, kContado)) {
        return nCuota != 0 ? std::optional(kCuotaDebeSerCero) : std::nullopt;
    }
    if (!common::holdsNumber(nCodPago, kFinanciado)) {
        return std::nullopt;
    }
    const QVariant nTipoCont = rsPresen.field(QStringLiteral("nTipoCont"));
    if (common::holdsNumber(nTipoCont, kContribuyenteComun)) {
        return nCuota < 1 ? std::optional(kCuotaMayorQueUno) : std::nullopt;
    }
    if (common::holdsNumber(nTipoCont, kAgenteDeRetencion)) {
        return nCuota < 0 ? std::optional(kCuotaMayorOIgualACero) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<CuotaRechazada> ValidoCuota(data::Database& db, int nPresen, int nCuota) {
    using Campo = CuotaRechazada::Campo;
    const auto rsPresen = db.openRecordset(
        QStringLiteral("SELECT nPresen, nCodPago, nTipoCont FROM t591Pres WHERE nPresen=?"),
        data::RecordsetKind::Snapshot, {nPresen});
    if (rsPresen->eof()) {
        return CuotaRechazada{kPresentacionInexistente, Campo::Presentacion};
    }
    if (const std::optional<QString> mensaje = ruleRejection(*rsPresen, nCuota)) {
        return CuotaRechazada{*mensaje, Campo::Presentacion};
    }
    if (nCuota == 0) {
        return std::nullopt;  // the down payment, or the single payment, has no instalment row
    }
    const auto rsCuota = db.openRecordset(
        QStringLiteral("SELECT nPresen, nCuota,fVencim FROM t591Cuo WHERE nPresen = ? And "
                       "nCuota  = ?"),
        data::RecordsetKind::Snapshot, {nPresen, nCuota});
    if (rsCuota->eof()) {
        return CuotaRechazada{kCuotaInexistente, Campo::Cuota};
    }
    return std::nullopt;
}

}  // namespace ley5127::coupon
