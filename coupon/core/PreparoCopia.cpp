#include "PreparoCopia.h"

#include "CouponRow.h"
#include "ManchaFile.h"
#include "ManchasTable.h"
#include "Pdf417Encoder.h"
#include "common/RuntimeError.h"

namespace ley5127::coupon {

QByteArray GraboBarras(data::Database& db, const QString& programFolder, const QVariant& nPresen,
                       const QString& sBarra, const QString& sTextoPDF,
                       const std::function<void()>& onPdfFailure) {
    Pdf417Encoder encoder;
    if (!encoder.CodificoPDF(sTextoPDF)) {
        if (onPdfFailure) {
            onPdfFailure();
        }
        GraboManchas(db, nPresen, sBarra, {});
        return {};
    }
    const QByteArray vMancha = encoder.GeneroMancha();
    // The row first, the file once the row is committed: a failure of either leaves the two
    // describing the same coupon.
    ArchivoMancha archivo(programFolder, vMancha);
    const QList<ManchasRow> previous = GraboManchas(db, nPresen, sBarra, vMancha);
    try {
        archivo.replace();
    } catch (const common::RuntimeError&) {
        RestauroManchas(db, previous);
        throw;
    }
    return vMancha;
}

CouponCopy PreparoCopia(data::Database& db, const QString& programFolder,
                        const data::Recordset& rsCuota, const CouponInputs& inputs,
                        const QString& sCopia, const std::function<void()>& onPdfFailure,
                        const QLocale& locale) {
    const CouponRow row = CouponRow::fromRecordset(rsCuota);
    CouponCopy copy;
    copy.formulas = CargoFormulasCR(row, inputs, sCopia, locale);
    copy.vMancha = GraboBarras(db, programFolder, row.nPresen, copy.formulas.sBarra,
                               copy.formulas.sTextoPDF, onPdfFailure);
    return copy;
}

}  // namespace ley5127::coupon
