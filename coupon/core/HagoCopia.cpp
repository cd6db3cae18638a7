#include "HagoCopia.h"

#include "LectorBarras.h"
#include "Pdf417Encoder.h"
#include "Windows1252.h"

namespace ley5127::coupon::core {

namespace {

QByteArray manchaDe(const QString& sTextoPDF, const std::function<void()>& onPdfFailure) {
    Pdf417Encoder encoder;
    if (encoder.CodificoPDF(sTextoPDF)) {
        return encoder.GeneroMancha();
    }
    if (onPdfFailure) {
        onPdfFailure();
    }
    return {};
}

}  // namespace

CouponCopy HagoCopia(const moratorium::CouponRow& row, const CouponInputs& inputs,
                     const QString& sCopia, const LectorBarras& lector,
                     const std::function<void()>& onPdfFailure, const QLocale& locale) {
    CouponCopy copy;
    copy.nPresen = row.nPresen;
    copy.formulas = CargoFormulasCR(row, inputs, sCopia, locale);
    copy.vMancha = manchaDe(copy.formulas.sTextoPDF, onPdfFailure);
    lector.VerificoCode128(copy.formulas.sBarra, copy.formulas.digitosBarra);
    if (!copy.vMancha.isEmpty()) {
        lector.VerificoPdf417(copy.vMancha, toWindows1252(copy.formulas.sTextoPDF));
    }
    return copy;
}

}  // namespace ley5127::coupon::core
