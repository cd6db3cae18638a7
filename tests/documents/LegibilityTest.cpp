// The financing application form, the determination sheet and the coupon for the widest values
// their fields hold, each written as PDF and read back by an independent reader (MuPDF): every
// text the report computed is shown whole, none overlaps or crowds a neighbour on its line, none
// is smaller than 6 pt, and every character leaves ink on the rendered page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ExtremePresentations.h"
#include "application/reports/ReportsFixture.h"
#include "application/reports/avrPlanDeterm.h"
#include "application/reports/avrSolFin.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/output/CouponOutput.h"
#include "report/PdfOutput.h"
#include "report/ReportDocument.h"
#include "support/HostTool.h"
#include "support/RecordingDevice.h"
#include "support/TestDatabase.h"

namespace ley5127::documents::testing {
namespace {

using application::testing::spanishArgentina;

// Writes the document as <name>.pdf in the test's folder, where a person can look at it, with
// the texts of each page beside it, and runs the independent check on both.
::testing::AssertionResult readsCleanly(const report::ReportDocument& document,
                                        const QString& name) {
    const QString pdf = QDir::current().filePath(name + QStringLiteral(".pdf"));
    const QString texts = QDir::current().filePath(name + QStringLiteral(".json"));
    report::writePdf(document, pdf);
    QJsonArray pages;
    for (int page = 0; page < document.pageCount(); ++page) {
        pages.append(QJsonArray::fromStringList(document.pageTexts(page)));
    }
    QFile file(texts);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{"pages", pages}}).toJson()) < 0) {
        return ::testing::AssertionFailure() << "cannot write " << texts.toStdString();
    }
    file.close();
    const ley5127::testing::HostToolRun check = ley5127::testing::runHostTool(
        QStringLiteral("/usr/bin/python3"), {QStringLiteral(LEY5127_LEGIBILITY_CHECK), pdf, texts},
        {}, 240000);
    if (!check.finished) {
        return ::testing::AssertionFailure() << "the check did not finish";
    }
    const std::string output = (check.output + check.errors).toStdString();
    if (!check.succeeded()) {
        return ::testing::AssertionFailure() << name.toStdString() << ":\n" << output;
    }
    return ::testing::AssertionSuccess() << output;
}

class LegibilityTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        program_ = new ley5127::testing::TestDatabase;
        program_->linkMoratorium(extremeMoratorium());
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }
    static data::Database& db() { return program_->db(); }

    static inline ley5127::testing::TestDatabase* program_ = nullptr;
};

TEST_F(LegibilityTest, DeterminationSheetOfOrdinaryAndExtremeAmounts) {
    for (const auto& [nPresen, name] :
         {std::pair{kOrdinarySheet, "sheet-ordinary"}, std::pair{kExtremeSheet, "sheet-extreme"}}) {
        const report::ReportDocument document =
            application::reports::avrPlanDeterm(
                application::testing::determinationSheet(db(), nPresen), spanishArgentina())
                .prepare(spanishArgentina());
        EXPECT_TRUE(readsCleanly(document, QString::fromLatin1(name)));
    }
}

TEST_F(LegibilityTest, ApplicationFormOfTheWidestValues) {
    const report::ReportDocument document =
        application::reports::avrSolFin(application::testing::applicationForm(db(), kExtremeSheet),
                                        spanishArgentina())
            .prepare(spanishArgentina());
    EXPECT_TRUE(readsCleanly(document, QStringLiteral("form-extreme")));
}

TEST(CouponLegibilityTest, CouponOfTheLargestInstalment) {
    ley5127::testing::TestDatabase program;
    // At the one locality the coupon's tables hold.
    QVariantMap presentation = extremePresentation(kExtremeSheet);
    presentation.insert(QStringLiteral("NCODLOC"), 5);
    coupon::testing::linkTwoPlans(program, {presentation}, {extremeInstalment(kExtremeSheet)});
    QFile::copy(QStringLiteral(LEY5127_COUPON_LAYOUT),
                program.path(QStringLiteral("SI404Arx.rpt")));
    coupon::testing::RecordingDevice device;
    const coupon::core::CouponQuery query =
        coupon::core::Consulta(program.db(), kExtremeSheet, 999);
    coupon::output::CouponOutput(program.folder(), device)
        .SalidaCupon(program.db(), query, coupon::output::Destino::VistaPrevia, true, nullptr,
                     [] { FAIL() << "the PDF417 symbol could not be made"; });
    ASSERT_EQ(device.copies.size(), 1);
    EXPECT_TRUE(readsCleanly(device.copies.first().document, QStringLiteral("coupon-extreme")));
}

}  // namespace
}  // namespace ley5127::documents::testing
