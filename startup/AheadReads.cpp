#include "startup/AheadReads.h"

#include "application/core/SolicitudWorkflow.h"
#include "coupon/core/CouponRead.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::startup {

namespace {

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
            coupon::core::readCoupon(db, nPresen, 0);
            const std::vector<int> cuotas = moratorium::planInstalmentsFrom(db, nPresen, 1);
            coupon::core::readCoupon(db, nPresen, cuotas.empty() ? 1 : cuotas.front());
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
