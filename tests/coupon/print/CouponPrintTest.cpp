// "&Imprimir" through a real CUPS queue: a private scheduler whose default printer is a cups-pdf
// queue, the program's own printer path, and both printed copies read back from the PDF files
// the queue wrote.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "coupon/FrmInd5127.h"
#include "coupon/core/CargoFormulasCR.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/CouponBarcodeData.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/core/Windows1252.h"
#include "coupon/output/CouponLayout.h"
#include "coupon/output/PrinterCouponDevice.h"
#include "lookup/KeptPresentationList.h"
#include "report/preview/ProgramPrinter.h"
#include "support/CouponProgram.h"
#include "support/CouponSheet.h"
#include "support/PdfProbe.h"
#include "support/QtPrinters.h"
#include "support/TestReads.h"
#include "support/ZxingReader.h"
#include "support/cups/CupsPdfOutput.h"
#include "support/cups/PrivateCupsServer.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::coupon::output {
namespace {

using namespace std::chrono_literals;

ley5127::testing::PrivateCupsServer* cups = nullptr;

// cups-pdf names its file after the job's title, "/" and blanks made "_", and the job's number.
struct PrintedCopy {
    QString file;
    int job = 0;
};

// The copy of that label printed since `since`, if cups-pdf has written it.
std::optional<PrintedCopy> printedCopy(const QString& folder, const QString& label,
                                       const QDateTime& since) {
    QString title = QStringLiteral("Anticipo - Cuota Ley 5127 ") + label;
    title.replace(u'/', u'_').replace(u' ', u'_');
    static const QRegularExpression jobNumber(QStringLiteral("job_(\\d+)\\.pdf$"));
    for (const QFileInfo& file : QDir(folder).entryInfoList({title + "*.pdf"}, QDir::Files)) {
        const auto match = jobNumber.match(file.fileName());
        if (file.lastModified() >= since && match.hasMatch()) {
            return PrintedCopy{file.filePath(), match.captured(1).toInt()};
        }
    }
    return std::nullopt;
}

TEST(CouponPrintTest, BothCopiesPrintOnTheDefaultPrinterWithBothBarcodesReadable) {
    testing::CouponProgram program;
    widgets::MessageRecorder messages;
    report::preview::ProgramPrinter printer;
    PrinterCouponDevice device(report::preview::systemPreviewHooks(), messages, printer);
    lookup::KeptPresentationList presentations;
    const auto reads = ley5127::reads::BackgroundReads::sharing(program.db());
    FrmInd5127 window(program.db(), nullptr, CouponOutput(program.folder(), device), messages,
                      presentations, *reads);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString output = ley5127::testing::cupsPdfOutputFolder(cups->queueName());
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

    window.findChild<QLineEdit*>("MskPresen")->setText(QString::number(testing::kTypeOnePlan));
    window.findChild<QLineEdit*>("MskCuota")->setText("2");
    QTest::mouseClick(window.findChild<QPushButton*>("CmdImprime"), Qt::LeftButton);
    ley5127::testing::waitForReads(*reads);
    ASSERT_TRUE(messages.messages().isEmpty()) << messages.messages()[0].text.toStdString();
    cups->waitUntilIdle(120s);

    // What the copies must carry, from the row the second copy printed.
    const core::CouponInputs inputs = window.cupon().inputs(true);
    const moratorium::CouponRow& couponRow = window.cupon().cuota.row;
    const core::CouponFigures figures = workOutFigures(couponRow, inputs, QLocale());
    const QByteArray digits = (core::code128Data(couponRow, figures, QLocale()) + "0").toLatin1();
    const QByteArray pdfData =
        core::toWindows1252(core::textoPdf(couponRow, inputs.aImpLinea, figures, QLocale()));
    ASSERT_EQ(digits.size(), 46);
    ASSERT_EQ(pdfData.size(), core::kTextoPdfLength);

    const QStringList labels = {core::kCopiaOficina, core::kCopiaContribuyente};
    std::vector<PrintedCopy> printed;
    for (const QString& label : labels) {
        std::optional<PrintedCopy> copy;
        for (int waited = 0; waited < 300 && !copy; ++waited) {
            copy = printedCopy(output, label, started);
            if (!copy) {
                QTest::qWait(100);  // cups-pdf writes the file after the job leaves the queue
            }
        }
        ASSERT_TRUE(copy) << "no copy " << label.toStdString() << " in " << output.toStdString()
                          << "\n"
                          << cups->errorLog().toStdString();
        printed.push_back(*copy);
    }
    EXPECT_LT(printed[0].job, printed[1].job);  // the tax office's copy first

    const auto layout = loadCouponLayout(program.folder());
    for (const PrintedCopy& copy : printed) {
        SCOPED_TRACE(copy.file.toStdString());
        ASSERT_EQ(report::testing::readPdfText(copy.file).size(), 1);
        const QImage page = report::testing::rasterizePdfPage(copy.file, 1, 300);
        EXPECT_EQ(testing::zxingRead(testing::cropControl(page, 300, *layout, "Barra", 120),
                                     QStringLiteral("Code128")),
                  digits);
        EXPECT_EQ(testing::zxingRead(testing::cropControl(page, 300, *layout, "Mancha", 120),
                                     QStringLiteral("PDF417")),
                  pdfData);
        QFile::remove(copy.file);
    }
}

}  // namespace
}  // namespace ley5127::coupon::output

// The scheduler starts before the application object: the printing system reads CUPS_SERVER
// once, when the program first asks it for a printer.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<ley5127::testing::PrivateCupsServer> server;
    try {
        server = std::make_unique<ley5127::testing::PrivateCupsServer>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot start a private CUPS scheduler: %s\n", error.what());
        return 1;
    }
    ley5127::coupon::output::cups = server.get();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
