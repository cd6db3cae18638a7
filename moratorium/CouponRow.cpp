#include "CouponRow.h"

#include "data/Recordset.h"

namespace ley5127::moratorium {

CouponRow CouponRow::fromRecordset(const data::Recordset& rsCuota) {
    CouponRow row;
    row.nPresen = rsCuota.field(QStringLiteral("nPresen"));
    row.nCuit = rsCuota.field(QStringLiteral("nCuit"));
    row.nCtaCte = rsCuota.field(QStringLiteral("nCtaCte"));
    row.cApyNom = rsCuota.field(QStringLiteral("cApyNom"));
    row.domicilio = Domicilio::fromRecordset(rsCuota);
    row.nCuota = rsCuota.field(QStringLiteral("nCuota"));
    row.fVencim = rsCuota.field(QStringLiteral("fVencim"));
    row.nCodDpcia = rsCuota.field(QStringLiteral("nCodDpcia"));
    return row;
}

}  // namespace ley5127::moratorium
