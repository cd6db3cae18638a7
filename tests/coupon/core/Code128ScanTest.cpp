// The Code 128 bars drawn from the barcode-font text, read by a real decoder.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "coupon/core/BarcodeFont.h"
#include "coupon/core/BarcodePainting.h"
#include "coupon/core/Code128Patterns.h"
#include "coupon/core/PrintModules.h"
#include "support/ZxingReader.h"

namespace ley5127::coupon::core {
namespace {

// The bars at 300 dpi (three dots a module), 15 mm high, as the coupon prints them.
QByteArray scanned(const QString& barra) {
    const core::Code128Bars bars = core::barsOfBarcodeText(barra);
    const int moduleDots = core::dotsPerModule(300);
    QImage printed(bars.totalModules() * moduleDots, 180, QImage::Format_RGB32);
    printed.fill(Qt::black);  // the quiet zones must come from the painting itself
    QPainter painter(&printed);
    core::paintCode128(painter, QPointF(0, 0), bars, moduleDots, printed.height());
    painter.end();
    return testing::zxingRead(printed, QStringLiteral("Code128"));
}

QString fontText(std::initializer_list<int> values) {
    QString text;
    for (const int value : values) {
        text.append(QChar(value + core::DesplazoCaracter(static_cast<std::int16_t>(value))));
    }
    return text;
}

TEST(Code128Scan, CouponBarcodeReadsItsFortySixDigits) {
    const QString data = QStringLiteral("404201234567892002030000001155020020215001234");
    ASSERT_EQ(data.size(), 45);
    EXPECT_EQ(scanned(core::ArmoCodigoBarra(data)), (data + "0").toLatin1());
}

TEST(Code128Scan, EveryDigitPairReadsBack) {
    QString digits;
    for (int pair = 0; pair < 100; ++pair) {
        digits += QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0'));
    }
    EXPECT_EQ(scanned(core::ArmoCodigoBarra(digits)), digits.toLatin1());
}

// The symbols the coupon's set C text never shows in its data: the other starts and the code
// set switches, in texts whose check characters were worked out by hand.
TEST(Code128Scan, OtherStartsAndCodeSetSwitchesReadBack) {
    // Start C, 12, Code B, "A" (33): 105 + 12 + 2*100 + 3*33 = 416, mod 103 = 4.
    EXPECT_EQ(scanned(fontText({105, 12, 100, 33, 4, 106})), QByteArray("12A"));
    // Start C, 12, Code A, "A" (33): 105 + 12 + 2*101 + 3*33 = 418, mod 103 = 6.
    EXPECT_EQ(scanned(fontText({105, 12, 101, 33, 6, 106})), QByteArray("12A"));
    // Start B, "H" (40), "i" (73): 104 + 40 + 2*73 = 290, mod 103 = 84.
    EXPECT_EQ(scanned(fontText({104, 40, 73, 84, 106})), QByteArray("Hi"));
    // Start A, "Z" (58), "1" (17): 103 + 58 + 2*17 = 195, mod 103 = 92.
    EXPECT_EQ(scanned(fontText({103, 58, 17, 92, 106})), QByteArray("Z1"));
}

TEST(Code128Scan, PaintedAtWholeDotsFromTheMappedPosition) {
    const core::Code128Bars bars = core::barsOfBarcodeText(core::ArmoCodigoBarra("1234"));
    QImage page(400, 40, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);
    // Ten logical units a dot, as a layout in small units paints: the position (10.4, 5) dots
    // lies between two dots and goes to the nearest one.
    painter.setWindow(0, 0, 4000, 400);
    painter.translate(100, 0);
    core::paintCode128(painter, QPointF(4, 50), bars, 2, 20);
    painter.end();
    const int left = 10;
    const int firstBar = left + core::Code128Bars::kQuietZoneModules * 2;
    EXPECT_EQ(page.pixel(left - 1, 10), QColor(Qt::gray).rgb());
    EXPECT_EQ(page.pixel(left, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(firstBar - 1, 10), qRgb(255, 255, 255));
    // Start C is a bar of 2 modules, a space of 1, a bar of 1: 4 dots dark, 2 light, 2 dark.
    for (int x = firstBar; x < firstBar + 4; ++x) {
        EXPECT_EQ(page.pixel(x, 10), qRgb(0, 0, 0)) << x;
    }
    EXPECT_EQ(page.pixel(firstBar + 4, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(firstBar + 6, 10), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(left + bars.totalModules() * 2 - 1, 10), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(left + bars.totalModules() * 2, 10), QColor(Qt::gray).rgb());
}

}  // namespace
}  // namespace ley5127::coupon::core
