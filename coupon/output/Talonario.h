#pragma once

#include <QLocale>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coupon/core/Consulta.h"
#include "coupon/core/HagoCopia.h"
#include "report/ReportDocument.h"

namespace ley5127::report {
struct ReportLayout;
}

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon::core {
class LectorBarras;
}

namespace ley5127::coupon::output {

// Which copies of each instalment a booklet carries: the taxpayer's only, or both as a print
// gives them (the tax office's, then the taxpayer's).
enum class CopiasTalonario { Contribuyente, Ambas };

// How far the making of a booklet has got: instalments done of the total. False cancels.
using AvanceTalonario = std::function<bool(int hechas, int total)>;

// An instalment of a booklet that could not be made, and the error that stopped it.
class CuotaFallida : public std::exception {
  public:
    CuotaFallida(int nCuota, std::exception_ptr causa);

    int nCuota() const noexcept { return nCuota_; }
    const std::exception_ptr& causa() const noexcept { return causa_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int nCuota_;
    std::exception_ptr causa_;
    std::string what_;
};

// The instalments a booklet of presentation nPresen from instalment desde holds: desde when it
// is 0 (the down payment), then every instalment of t591Cuo from desde on whose coupon the
// window's checks accept, in order.
std::vector<int> CuotasDelTalonario(data::Database& db, int nPresen, int desde);

// One instalment of a booklet as read.
struct CuotaLeida {
    int nCuota = 0;
    core::CouponQuery query;
};

// The coupons of the booklet of presentation nPresen from instalment desde, read as the single
// command reads each (CuotasDelTalonario, then Consulta for each). An instalment whose read
// fails throws CuotaFallida naming it.
std::vector<CuotaLeida> readBooklet(data::Database& db, int nPresen, int desde);

// A booklet laid out, and the last copy, whose barcodes the program keeps.
struct Talonario {
    report::ReportDocument document;
    core::CouponCopy ultima;
};

// Every coupon of the booklet read (readBooklet) made in memory as the single coupon is for that
// instalment, each read back, in one document: one page per instalment, or two with both
// copies. Nothing is stored. Nothing when avance cancels. Any error of an instalment throws
// CuotaFallida naming it.
std::optional<Talonario> prepareBooklet(const std::vector<CuotaLeida>& cuotas,
                                        std::shared_ptr<const report::ReportLayout> layout,
                                        CopiasTalonario copias, bool chkInt,
                                        const core::LectorBarras& lector,
                                        const std::function<void()>& onPdfFailure,
                                        const AvanceTalonario& avance,
                                        const QLocale& locale = QLocale());

}  // namespace ley5127::coupon::output
