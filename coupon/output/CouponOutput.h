#pragma once

#include <QLocale>
#include <QString>
#include <functional>

#include "Talonario.h"
#include "coupon/core/LectorBarras.h"

class QWidget;

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon::core {
struct CouponQuery;
}

namespace ley5127::coupon::output {

class CouponDevice;

// Where a coupon command sends the coupon: the printer ("I") or the preview ("P").
enum class Destino { Impresora, VistaPrevia };

// The output sequence of a gathered coupon, and what it depends on: the program folder, from
// which SI404Arx.rpt is read, the folder into which "mancha.bmp" is written (the program folder
// unless another is given), and the device the copies go to.
class CouponOutput {
  public:
    CouponOutput(QString programFolder, CouponDevice& device, QString stateFolder = {})
        : programFolder_(std::move(programFolder)),
          stateFolder_(stateFolder.isEmpty() ? programFolder_ : std::move(stateFolder)),
          device_(&device) {}

    const QString& programFolder() const { return programFolder_; }
    const QString& stateFolder() const { return stateFolder_; }

    // Both symbols of every copy are read back from the pictures drawn at the device's
    // resolution; a test damages those pictures through the alteration.
    core::LectorBarras lector() const;
    void setAlteracionImagen(core::AlteracionImagen alteracion) {
        alteracion_ = std::move(alteracion);
    }

    // Reads the layout, then for each copy ("P/A.R.X." and "P/Contribuyente" to the printer, one
    // blank-labelled copy to the preview): its formulas, barcodes and Manchas row (PreparoCopia),
    // then the layout filled from query's page rows as they were read, with the copy's own
    // barcodes in memory, and sent to the device. chkInt is the window's
    // "Con Int. de Financiación" box. A PDF417 symbol that cannot be encoded calls onPdfFailure
    // and the copy goes on without it. Errors are not handled: an error in the second copy leaves
    // the first printed. A copy whose symbols do not read back throws BarraIlegible before
    // its barcodes are stored or it is sent.
    void SalidaCupon(data::Database& db, const core::CouponQuery& query, Destino destino,
                     bool chkInt, QWidget* owner, const std::function<void()>& onPdfFailure,
                     const QLocale& locale = QLocale()) const;
    // The same in two steps. First the copies of destino made and read back in memory
    // (core::HagoCopia), nothing stored or sent: a step that needs no window, run on the reads'
    // thread with the device's lector(), where onPdfFailure is called.
    static std::vector<core::CouponCopy> HagoCopias(const core::CouponQuery& query, Destino destino,
                                                    bool chkInt, const core::LectorBarras& lector,
                                                    const std::function<void()>& onPdfFailure,
                                                    const QLocale& locale = QLocale());
    // Then each copy's barcodes stored (core::GraboBarras) and the copy sent, in order (copias
    // as HagoCopias made them for destino).
    void SalidaCupon(data::Database& db, const core::CouponQuery& query,
                     const std::vector<core::CouponCopy>& copias, Destino destino, QWidget* owner,
                     const QLocale& locale = QLocale()) const;

    // The booklet of the instalments read (readBooklet, prepareBooklet) shown in one preview,
    // from which the clerk prints it or saves it as PDF. Only once every page is made are the
    // last page's barcodes stored in "mancha.bmp" and Manchas (db: the local database). False
    // when avance cancelled; an instalment that fails throws CuotaFallida, and nothing is stored
    // or shown.
    bool SalidaTalonario(data::Database& db, const std::vector<CuotaLeida>& cuotas,
                         CopiasTalonario copias, bool chkInt, QWidget* owner,
                         const std::function<void()>& onPdfFailure, const AvanceTalonario& avance,
                         const QLocale& locale = QLocale()) const;
    // The same, reading the booklet of presentation nPresen from instalment desde first.
    bool SalidaTalonario(data::Database& db, int nPresen, int desde, CopiasTalonario copias,
                         bool chkInt, QWidget* owner, const std::function<void()>& onPdfFailure,
                         const AvanceTalonario& avance, const QLocale& locale = QLocale()) const;

  private:
    QString programFolder_;
    QString stateFolder_;
    CouponDevice* device_;
    core::AlteracionImagen alteracion_;
};

}  // namespace ley5127::coupon::output
