#include "coupon/core/BmpFile.h"

#include <gtest/gtest.h>

#include <QImage>

namespace ley5127::coupon::core {
namespace {

// A width that is no multiple of 8 or 32 shows the row padding; the diagonal shows the order
// of rows and of bits.
TEST(BmpFile, ReadsBackPixelForPixel) {
    core::MonochromeBitmap bitmap;
    bitmap.width = 37;
    bitmap.height = 5;
    bitmap.dark.assign(37 * 5, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.dark[static_cast<std::size_t>(y * 37 + x)] = (x == y || x == 36) ? 1 : 0;
        }
    }
    const QByteArray bytes = core::bmpFileBytes(bitmap, 3937);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(bytes.size(), 14 + 40 + 8 + 8 * 5);

    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "BMP"));
    ASSERT_EQ(image.size(), QSize(37, 5));
    EXPECT_EQ(image.dotsPerMeterX(), 3937);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const QRgb expected = bitmap.isDark(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFFu, expected & 0xFFFFFFu) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace ley5127::coupon::core
