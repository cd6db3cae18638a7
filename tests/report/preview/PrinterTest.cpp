/*
 * Prints a prepared landscape document straight to a printer, without a preview window, and checks
 * the PDF and the state the printer is left in. Both tests start from portrait Letter, so that an
 * orientation not put back would show, after success and after an error alike. The second test
 * names no output file, which makes printDocument throw.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "ReportFixtures.h"
#include "report/LayoutFile.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/preview/PrinterOutput.h"
#include "support/PdfProbe.h"

namespace ley5127::report::preview {
namespace {

ReportDocument landscapeSheet() {
    Report report(loadLayout(testing::layoutPath(QStringLiteral("sheet.rpt"))));
    report.setData(testing::sheetRows(70));
    return report.prepare(testing::testLocale());
}

void setPortraitLetter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

TEST(PrinterTest, PrintsLandscapeAndRestoresThePrintersOrientation) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setPortraitLetter(printer);

    // A temporary document is enough, as printing is finished when the call returns and the PDF
    // can be read at once.
    printDocument(landscapeSheet(), printer);

    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    const auto pages = testing::readPdfText(path);
    ASSERT_EQ(pages.size(), 3);
    // The pages must be wider than high although the printer itself is back in portrait by now.
    for (const auto& page : pages) {
        EXPECT_GT(page.size.width(), page.size.height());
    }
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Pág. 2 de 3")));
}

TEST(PrinterTest, APrinterWithNowhereToPrintIsAnErrorAndIsLeftAsItWas) {
    // What Qt gives when no printer is installed: a PDF engine with no file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setPortraitLetter(printer);
    EXPECT_THROW(printDocument(landscapeSheet(), printer), ReportError);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace
}  // namespace ley5127::report::preview
