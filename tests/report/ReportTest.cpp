#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "common/RuntimeError.h"
#include "report/LayoutFile.h"
#include "report/Report.h"
#include "report/ReportError.h"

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

}  // namespace
}  // namespace ley5127::report
