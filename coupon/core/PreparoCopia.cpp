#include "PreparoCopia.h"

#include "CouponRow.h"
#include "ManchaFile.h"
#include "ManchasTable.h"
#include "Pdf417Encoder.h"

namespace ley5127::coupon {

CouponCopy PreparoCopia(data::Database& db, const QString& programFolder,
                        const data::Recordset& rsCuota, const CouponInputs& inputs,
                        const QString& sCopia, const std::function<void()>& onPdfFailure,
                        const QLocale& locale) {
    const CouponRow row = CouponRow::fromRecordset(rsCuota);
    CouponCopy copy;
    copy.formulas = CargoFormulasCR(row, inputs, sCopia, locale);

    Pdf417Encoder encoder;
    if (encoder.CodificoPDF(copy.formulas.sTextoPDF)) {
        copy.vMancha = encoder.GeneroMancha();
        GraboArchivoMancha(programFolder, copy.vMancha);
    } else if (onPdfFailure) {
        onPdfFailure();
    }
    GraboManchas(db, row.nPresen, copy.formulas.sBarra, copy.vMancha);
    return copy;
}

}  // namespace ley5127::coupon
