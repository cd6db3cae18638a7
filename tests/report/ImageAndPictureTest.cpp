/*
 * Checks that pictures come out in the right place and colour, on a PDF page and on an image page
 * alike, and that bytes which are no picture are refused. The fixture writes two pictures and a
 * layout into a temporary folder; report() loads that layout and gives it one row of data. A test
 * then prepares the report into a document and outputs it, and expectPictures() samples single
 * pixels of the page. A picture supplied by the program is set before prepare().
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "report/ImageOutput.h"
#include "report/LayoutFile.h"
#include "report/PdfOutput.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TableData.h"
#include "support/PdfProbe.h"

namespace ley5127::report {
namespace {

QByteArray pictureBytes(const QSize& size, QColor color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Four pictures in a row, each in a 1440-twip square from the margin's corner: a file next to
// the layout, a column's BMP bytes, bytes the program sets, and a 2:1 picture zoomed to fit.
class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(folder_.filePath(QStringLiteral("red.png")),
                  pictureBytes({40, 40}, Qt::red, "PNG"));
        writeFile(folder_.filePath(QStringLiteral("wide.png")),
                  pictureBytes({200, 100}, Qt::red, "PNG"));
        writeFile(layoutPath(),
                  "report paper=A4 width=9000\n"
                  "margins left=1440 top=1440 right=1440 bottom=1440\n"
                  "section Detail height=2000\n"
                  "picture FromFile box=0,0,1440,1440 source=\"red.png\"\n"
                  "picture FromColumn box=2000,0,1440,1440 column=Mancha\n"
                  "picture FromProgram box=4000,0,1440,1440\n"
                  "picture Zoomed box=6000,0,1440,1440 source=\"wide.png\" fit=zoom\n");
    }

    QString layoutPath() const { return folder_.filePath(QStringLiteral("pictures.rpt")); }

    Report report(const QVariant& columnValue) const {
        Report run(loadLayout(layoutPath()));
        // The layout names the column Mancha; the lookup ignores case, so mancha serves.
        auto rows = std::make_shared<TableData>(QStringList{QStringLiteral("mancha")});
        rows->addRow({columnValue});
        run.setData(rows);
        return run;
    }

    QTemporaryDir folder_;
};

// Pixel (at 72 dpi, 20 twips a pixel) and the colour expected there.
struct Probe {
    int xTwips;
    int yTwips;
    QRgb color;
};

void expectPictures(const QImage& page, const char* output) {
    // Margin plus half a box, 2160 twips, is pixel 108; the boxes start 2000 twips apart, so the
    // last centre is 8160 / 20 = 408.
    const int centre = 1440 + 720;
    // The last probe lies 200 twips below the box's top. Zoomed, the 2:1 picture is 1440 by 720
    // and leaves 360 twips free above it, so the paper's white shows there.
    for (const Probe& probe :
         {Probe{centre, centre, qRgb(255, 0, 0)}, Probe{centre + 2000, centre, qRgb(0, 255, 0)},
          Probe{centre + 4000, centre, qRgb(0, 0, 255)},
          Probe{centre + 6000, centre, qRgb(255, 0, 0)},
          // zoomed: the 2:1 picture leaves the box's top quarter empty
          Probe{centre + 6000, 1440 + 200, qRgb(255, 255, 255)}}) {
        const QRgb found = page.pixel(probe.xTwips / 20, probe.yTwips / 20);
        // The PDF engine may store pictures compressed with a little loss.
        const int distance = qAbs(qRed(found) - qRed(probe.color)) +
                             qAbs(qGreen(found) - qGreen(probe.color)) +
                             qAbs(qBlue(found) - qBlue(probe.color));
        // The allowance of 12 is for the three channels together.
        EXPECT_LE(distance, 12) << output << " at " << probe.xTwips << "," << probe.yTwips << ": "
                                << std::hex << found;
    }
}

TEST_F(PictureTest, DrawnOnPdfAndImagePages) {
    Report run = report(pictureBytes({30, 30}, Qt::green, "BMP"));
    run.setPicture(QStringLiteral("FromProgram"), pictureBytes({30, 30}, Qt::blue, "PNG"));
    const ReportDocument document = run.prepare();

    const QString pdf = folder_.filePath(QStringLiteral("pictures.pdf"));
    writePdf(document, pdf);
    // This helper counts pages from 1, renderPageImage below from 0.
    expectPictures(testing::rasterizePdfPage(pdf, 1, 72), "PDF");

    const QImage image = renderPageImage(document, 0, 72);
    EXPECT_EQ(image.size(), QSize(595, 842)) << "A4 at 72 dpi";
    expectPictures(image, "image");
}

TEST_F(PictureTest, BytesThatAreNoPictureStopTheReport) {
    // Bad bytes from a column fail by the time the report is prepared, bad bytes from the program
    // already in setPicture.
    EXPECT_THROW(report(QByteArray("not a bitmap")).prepare(), ReportError);
    Report run = report(QVariant());
    EXPECT_THROW(run.setPicture(QStringLiteral("FromProgram"), QByteArray("nor this")),
                 ReportError);
    // The refused picture leaves the report usable: FromProgram stays without one and prepare()
    // still goes through.
    EXPECT_NO_THROW(run.prepare()) << "a null column shows no picture";
}

}  // namespace
}  // namespace ley5127::report
