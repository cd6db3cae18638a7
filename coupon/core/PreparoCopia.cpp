#include "PreparoCopia.h"

#include "ArchivoMancha.h"
#include "common/RuntimeError.h"
#include "moratorium/GraboManchas.h"

namespace ley5127::coupon::core {

void GraboBarras(data::Database& db, const QString& stateFolder, const QVariant& nPresen,
                 const QString& sBarra, const QByteArray& vMancha) {
    if (vMancha.isEmpty()) {
        moratorium::GraboManchas(db, nPresen, sBarra, {});
        return;
    }
    // The row first, the file once the row is committed: a failure of either leaves the two
    // describing the same coupon.
    ArchivoMancha archivo(stateFolder, vMancha);
    const QList<moratorium::ManchasRow> previous =
        moratorium::GraboManchas(db, nPresen, sBarra, vMancha);
    try {
        archivo.replace();
    } catch (const common::RuntimeError&) {
        moratorium::RestauroManchas(db, previous);
        throw;
    }
}

CouponCopy PreparoCopia(data::Database& db, const QString& stateFolder,
                        const moratorium::CouponRow& row, const CouponInputs& inputs,
                        const QString& sCopia, const LectorBarras& lector,
                        const std::function<void()>& onPdfFailure, const QLocale& locale) {
    CouponCopy copy = HagoCopia(row, inputs, sCopia, lector, onPdfFailure, locale);
    GraboBarras(db, stateFolder, copy.nPresen, copy.formulas.sBarra, copy.vMancha);
    return copy;
}

}  // namespace ley5127::coupon::core
