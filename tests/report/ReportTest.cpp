#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "common/RuntimeError.h"
#include "data/QueryRows.h"
#include "data/Recordset.h"
#include "report/LayoutFile.h"
#include "report/PdfOutput.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "rows/ReportRows.h"
#include "support/PdfProbe.h"
#include "support/TestDatabase.h"

namespace ley5127::report {
namespace {

using testing::layoutPath;

Report sheetReport() {
    return Report(loadLayout(layoutPath(QStringLiteral("sheet.rpt"))));
}

TEST(ReportTest, ProgramValuesMustNameAControlThatTakesThem) {
    Report report = sheetReport();
    EXPECT_NO_THROW(report.setText(QStringLiteral("taxpayer"), QStringLiteral("x")))
        << "names ignore case";
    EXPECT_NO_THROW(report.setText(QStringLiteral("TotalWord"), QStringLiteral("x")));
    EXPECT_NO_THROW(report.setFormat(QStringLiteral("GrandTotal"), QStringLiteral("0")));
    EXPECT_THROW(report.setText(QStringLiteral("NoSuchField"), QStringLiteral("x")), ReportError);
    EXPECT_THROW(report.setFormat(QStringLiteral("TotalWord"), QStringLiteral("0")), ReportError)
        << "a label has no format";
    EXPECT_THROW(report.setText(QStringLiteral("Rule"), QStringLiteral("x")), ReportError)
        << "a line has no text";
}

TEST(ReportTest, DataWithoutALayoutColumnFailsNamingIt) {
    Report report = sheetReport();
    auto rows = std::make_shared<TableData>(
        QStringList{QStringLiteral("NLINEA"), QStringLiteral("Concepto"), QStringLiteral("Total")});
    report.setData(rows);
    try {
        report.prepare();
        FAIL() << "the layout binds Fecha";
    } catch (const ReportError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Fecha"))) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("Date"))) << error.what();
    }
    Report withoutData = sheetReport();
    EXPECT_THROW(withoutData.prepare(), ReportError);
}

TEST(ReportTest, SummingTextThatIsNoNumberIsATypeMismatch) {
    Report report = sheetReport();
    auto rows = testing::sheetRows(3);
    rows->addRow({4, QStringLiteral("x"), QStringLiteral("2001-05-05"), QStringLiteral("mucho")});
    report.setData(rows);
    try {
        report.prepare();
        FAIL() << "\"mucho\" cannot be summed";
    } catch (const common::RuntimeError& error) {
        EXPECT_EQ(error.number(), 13);
    }
}

TEST(ReportRowsTest, AQueryFeedsTheReportWithColumnsMatchedWithoutCase) {
    ley5127::testing::TestDatabase database;
    const auto rows = database.db().openRecordset(
        QStringLiteral("SELECT 1 AS nlinea, 'Primera' AS CONCEPTO, '2001-05-02' AS fecha, "
                       "NULL AS total UNION ALL "
                       "SELECT 2, 'Segunda', '2001-05-03', 20.5"),
        data::RecordsetKind::Snapshot);
    Report report = sheetReport();
    report.setData(rows::reportRows(data::QueryRows::copyOf(*rows)));
    const QString path = database.path(QStringLiteral("sheet.pdf"));
    writePdf(report.prepare(testing::testLocale()), path);
    const auto pages = testing::readPdfText(path);
    ASSERT_EQ(pages.size(), 1);
    const testing::PdfPage& page = pages.at(0);
    EXPECT_TRUE(page.contains(QStringLiteral("1 Primera 02/05/2001"))) << page.text().toStdString();
    const auto second = page.find(QStringLiteral("2 Segunda 03/05/2001"));
    ASSERT_TRUE(second) << page.text().toStdString();
    // The null amount shows nothing: 20.50 is the second row's and the grand total.
    QList<QRectF> amounts;
    for (const testing::PdfWord& word : page.words) {
        if (word.text == QStringLiteral("20.50")) {
            amounts.append(word.box);
        }
    }
    ASSERT_EQ(amounts.size(), 2);
    EXPECT_NEAR(amounts.at(0).top(), second->top(), 0.5);
    EXPECT_TRUE(page.contains(QStringLiteral("TOTAL GENERAL")));
}

}  // namespace
}  // namespace ley5127::report
