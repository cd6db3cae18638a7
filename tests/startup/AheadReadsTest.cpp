// What the program reads ahead leaves the clerk's first reads nothing to pass over.
#include <gtest/gtest.h>

#include <QThread>

#include "application/core/SolicitudWorkflow.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/core/ValidoCuota.h"
#include "data/dbf/IndexCache.h"
#include "moratorium/MoratoriumRows.h"
#include "startup/AheadReads.h"
#include "support/CouponProgram.h"

namespace {

using ley5127::application::core::SolicitudWorkflow;
using namespace ley5127::coupon::testing;

TEST(AheadReads, LeaveTheClerksFirstReadsNoPassOverAFile) {
    CouponProgram program;
    // Settled, so that what is read ahead is kept.
    QThread::msleep(2 * ley5127::testing::kTestSettle.fine.count());
    ley5127::data::Database& db = program.db();
    // Found in the first record, without a pass over the file.
    ASSERT_EQ(ley5127::moratorium::firstPresentation(db), kTypeOnePlan);
    EXPECT_EQ(db.indexCache().stats().passes, 0u);
    for (const auto& read : ley5127::startup::aheadReads()) {
        read(db);
    }
    const std::uint64_t passes = db.indexCache().stats().passes;
    EXPECT_GT(passes, 0u);

    // Another presentation, as the clerk asks for it: both coupon forms with the breakdown, and
    // the application window's check, form and sheet.
    for (const int nCuota : {0, 2}) {
        EXPECT_FALSE(ley5127::coupon::core::ValidoCuota(db, kTypeTwoPlan, nCuota));
        ley5127::coupon::core::Consulta(db, kTypeTwoPlan, nCuota);
    }
    const auto presentation = SolicitudWorkflow::readPresentation(db, kTypeTwoPlan);
    ASSERT_TRUE(presentation);
    SolicitudWorkflow::readApplicationForm(db, *presentation);
    SolicitudWorkflow::readDeterminationSheet(db, presentation->row);
    EXPECT_EQ(db.indexCache().stats().passes, passes);
}

}  // namespace
