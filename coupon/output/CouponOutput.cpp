#include "CouponOutput.h"

#include <QStringList>

#include "CouponDevice.h"
#include "CouponDocument.h"
#include "CouponLayout.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/PreparoCopia.h"

namespace ley5127::coupon::output {

namespace {

// The copies a command sends: both to the printer, one blank-labelled to the preview.
QStringList copyLabels(Destino destino) {
    return destino == Destino::Impresora
               ? QStringList{core::kCopiaOficina, core::kCopiaContribuyente}
               : QStringList{core::kCopiaVistaPrevia};
}

}  // namespace

core::LectorBarras CouponOutput::lector() const {
    return core::LectorBarras(device_->dotsPerInch(), alteracion_);
}

void CouponOutput::SalidaCupon(data::Database& db, const core::CouponQuery& query, Destino destino,
                               bool chkInt, QWidget* owner,
                               const std::function<void()>& onPdfFailure,
                               const QLocale& locale) const {
    SalidaCupon(db, query, HagoCopias(query, destino, chkInt, lector(), onPdfFailure, locale),
                destino, owner, locale);
}

std::vector<core::CouponCopy> CouponOutput::HagoCopias(const core::CouponQuery& query,
                                                       Destino destino, bool chkInt,
                                                       const core::LectorBarras& lector,
                                                       const std::function<void()>& onPdfFailure,
                                                       const QLocale& locale) {
    std::vector<core::CouponCopy> copias;
    for (const QString& sCopia : copyLabels(destino)) {
        copias.push_back(core::HagoCopia(query.cuota.row, query.inputs(chkInt), sCopia, lector,
                                         onPdfFailure, locale));
    }
    return copias;
}

void CouponOutput::SalidaCupon(data::Database& db, const core::CouponQuery& query,
                               const std::vector<core::CouponCopy>& copias, Destino destino,
                               QWidget* owner, const QLocale& locale) const {
    const auto layout = loadCouponLayout(programFolder_);
    const QStringList labels = copyLabels(destino);
    for (std::size_t i = 0; i < copias.size(); ++i) {
        const core::CouponCopy& copy = copias[i];
        core::GraboBarras(db, stateFolder_, copy.nPresen, copy.formulas.sBarra, copy.vMancha);
        // The page is drawn from the row the barcodes were made from and read back against,
        // never from the files again: another program may have rewritten them since.
        const report::ReportDocument document =
            prepareCouponDocument(layout, copy, query.cuota, locale);
        if (destino == Destino::Impresora) {
            // The queue tells the copies apart by their titles.
            device_->print(document, document.caption() + QStringLiteral(" ") +
                                         labels.value(static_cast<qsizetype>(i)));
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
