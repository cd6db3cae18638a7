#include "Talonario.h"

#include "CouponDocument.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/ValidoCuota.h"
#include "data/Database.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::coupon::output {

namespace {

QStringList labels(CopiasTalonario copias) {
    return copias == CopiasTalonario::Ambas
               ? QStringList{core::kCopiaOficina, core::kCopiaContribuyente}
               : QStringList{core::kCopiaContribuyente};
}

// The copies of one instalment: the first made and read back, the others differing from it in
// their copy label only, so they share its symbols.
std::vector<core::CouponCopy> copiesOf(const moratorium::CouponRow& row,
                                       const core::CouponInputs& inputs, const QStringList& sCopias,
                                       const core::LectorBarras& lector,
                                       const std::function<void()>& onPdfFailure,
                                       const QLocale& locale) {
    std::vector<core::CouponCopy> copies;
    copies.push_back(core::HagoCopia(row, inputs, sCopias.front(), lector, onPdfFailure, locale));
    for (qsizetype i = 1; i < sCopias.size(); ++i) {
        core::CouponCopy other = copies.front();
        other.formulas = core::CargoFormulasCR(row, inputs, sCopias[i], locale);
        copies.push_back(std::move(other));
    }
    return copies;
}

}  // namespace

CuotaFallida::CuotaFallida(int nCuota, std::exception_ptr causa)
    : nCuota_(nCuota), causa_(std::move(causa)), what_("cuota " + std::to_string(nCuota)) {}

std::vector<int> CuotasDelTalonario(data::Database& db, int nPresen, int desde) {
    std::vector<int> cuotas;
    if (desde == 0) {
        cuotas.push_back(0);
    }
    for (const int nCuota : moratorium::planInstalmentsFrom(db, nPresen, std::max(desde, 1))) {
        if (!core::ValidoCuota(db, nPresen, nCuota)) {
            cuotas.push_back(nCuota);
        }
    }
    return cuotas;
}

std::vector<CuotaLeida> readBooklet(data::Database& db, int nPresen, int desde) {
    std::vector<CuotaLeida> leidas;
    for (const int nCuota : CuotasDelTalonario(db, nPresen, desde)) {
        try {
            leidas.push_back(CuotaLeida{nCuota, core::Consulta(db, nPresen, nCuota)});
        } catch (...) {
            throw CuotaFallida(nCuota, std::current_exception());
        }
    }
    return leidas;
}

std::optional<Talonario> prepareBooklet(const std::vector<CuotaLeida>& cuotas,
                                        std::shared_ptr<const report::ReportLayout> layout,
                                        CopiasTalonario copias, bool chkInt,
                                        const core::LectorBarras& lector,
                                        const std::function<void()>& onPdfFailure,
                                        const AvanceTalonario& avance, const QLocale& locale) {
    const int total = static_cast<int>(cuotas.size());
    std::optional<Talonario> booklet;
    for (int i = 0; i < total; ++i) {
        if (avance && !avance(i, total)) {
            return std::nullopt;
        }
        const auto& [nCuota, query] = cuotas[static_cast<std::size_t>(i)];
        try {
            for (core::CouponCopy& copy : copiesOf(query.cuota.row, query.inputs(chkInt),
                                                   labels(copias), lector, onPdfFailure, locale)) {
                report::ReportDocument page =
                    prepareCouponDocument(layout, copy, query.cuota, locale);
                if (booklet) {
                    booklet->document.append(page);
                    booklet->ultima = std::move(copy);
                } else {
                    booklet.emplace(Talonario{std::move(page), std::move(copy)});
                }
            }
        } catch (...) {
            throw CuotaFallida(nCuota, std::current_exception());
        }
    }
    if (avance && !avance(total, total)) {
        return std::nullopt;
    }
    return booklet;
}

}  // namespace ley5127::coupon::output
