#include "startup/AheadReads.h"

#include "application/core/SolicitudWorkflow.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/ValidoCuota.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::startup {

namespace {

// A coupon command's reads: the numbers checked, then the coupon when they are accepted.
void readCoupon(data::Database& db, int nPresen, int nCuota) {
    if (!coupon::core::ValidoCuota(db, nPresen, nCuota)) {
        coupon::core::Consulta(db, nPresen, nCuota);
    }
}

// Runs read for the first presentation, when the file has one.
template <class Read>
reads::BackgroundReads::Read forFirstPresentation(Read read) {
    return [read](data::Database& db) {
        if (const std::optional<int> nPresen = moratorium::firstPresentation(db)) {
            read(db, *nPresen);
        }
    };
}

}  // namespace

std::vector<reads::BackgroundReads::Read> aheadReads() {
    using application::core::SolicitudWorkflow;
    return {
        // The down payment's coupon, then an instalment's: both forms of the coupon query, the
        // plan's checks and the breakdown.
        forFirstPresentation([](data::Database& db, int nPresen) {
            readCoupon(db, nPresen, 0);
            const std::vector<int> cuotas = moratorium::planInstalmentsFrom(db, nPresen, 1);
            readCoupon(db, nPresen, cuotas.empty() ? 1 : cuotas.front());
        }),
        // The application window's check, form and sheet.
        forFirstPresentation([](data::Database& db, int nPresen) {
            moratorium::readDeterminationDetail(db, nPresen);
            if (const auto presentation = SolicitudWorkflow::readPresentation(db, nPresen)) {
                SolicitudWorkflow::readApplicationForm(db, *presentation);
            }
        }),
    };
}

}  // namespace ley5127::startup
