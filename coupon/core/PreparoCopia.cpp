#include "PreparoCopia.h"

#include "ManchaFile.h"
#include "ManchasTable.h"

namespace ley5127::coupon {

void GraboBarras(data::Database& db, const QString& programFolder, const QVariant& nPresen,
                 const QString& sBarra, const QByteArray& vMancha) {
    if (!vMancha.isEmpty()) {
        GraboArchivoMancha(programFolder, vMancha);
    }
    GraboManchas(db, nPresen, sBarra, vMancha);
}

CouponCopy PreparoCopia(data::Database& db, const QString& programFolder,
                        const data::Recordset& rsCuota, const CouponInputs& inputs,
                        const QString& sCopia, const LectorBarras& lector,
                        const std::function<void()>& onPdfFailure, const QLocale& locale) {
    CouponCopy copy = HagoCopia(rsCuota, inputs, sCopia, lector, onPdfFailure, locale);
    GraboBarras(db, programFolder, copy.nPresen, copy.formulas.sBarra, copy.vMancha);
    return copy;
}

}  // namespace ley5127::coupon
