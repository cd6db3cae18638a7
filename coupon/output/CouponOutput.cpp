#include "CouponOutput.h"

#include <QStringList>

#include "CouponDevice.h"
#include "CouponDocument.h"
#include "CouponLayout.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/PreparoCopia.h"

namespace ley5127::coupon::output {

core::LectorBarras CouponOutput::lector() const {
    return core::LectorBarras(device_->dotsPerInch(), alteracion_);
}

void CouponOutput::SalidaCupon(data::Database& db, const core::CouponQuery& query, Destino destino,
                               bool chkInt, QWidget* owner,
                               const std::function<void()>& onPdfFailure,
                               const QLocale& locale) const {
    const auto layout = loadCouponLayout(programFolder_);
    const QStringList copias = destino == Destino::Impresora
                                   ? QStringList{core::kCopiaOficina, core::kCopiaContribuyente}
                                   : QStringList{core::kCopiaVistaPrevia};
    for (const QString& sCopia : copias) {
        const core::CouponCopy copy =
            core::PreparoCopia(db, stateFolder_, query.cuota.row, query.inputs(chkInt), sCopia,
                               lector(), onPdfFailure, locale);
        // The page is drawn from the row the barcodes were made from and read back against,
        // never from the files again: another program may have rewritten them since.
        const report::ReportDocument document =
            prepareCouponDocument(layout, copy, query.cuota, locale);
        if (destino == Destino::Impresora) {
            // The queue tells the copies apart by their titles.
            device_->print(document, document.caption() + QStringLiteral(" ") + sCopia);
        } else {
            device_->preview(document, owner);
        }
    }
}

bool CouponOutput::SalidaTalonario(data::Database& db, int nPresen, int desde,
                                   CopiasTalonario copias, bool chkInt, QWidget* owner,
                                   const std::function<void()>& onPdfFailure,
                                   const AvanceTalonario& avance, const QLocale& locale) const {
    return SalidaTalonario(db, readBooklet(db, nPresen, desde), copias, chkInt, owner, onPdfFailure,
                           avance, locale);
}

bool CouponOutput::SalidaTalonario(data::Database& db, const std::vector<CuotaLeida>& cuotas,
                                   CopiasTalonario copias, bool chkInt, QWidget* owner,
                                   const std::function<void()>& onPdfFailure,
                                   const AvanceTalonario& avance, const QLocale& locale) const {
    const std::optional<Talonario> booklet =
        prepareBooklet(cuotas, loadCouponLayout(programFolder_), copias, chkInt, lector(),
                       onPdfFailure, avance, locale);
    if (!booklet) {
        return false;
    }
    const core::CouponCopy& ultima = booklet->ultima;
    core::GraboBarras(db, stateFolder_, ultima.nPresen, ultima.formulas.sBarra, ultima.vMancha);
    device_->preview(booklet->document, owner);
    return true;
}

}  // namespace ley5127::coupon::output
