#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace ley5127::coupon::core {

// A black-and-white picture, rows from the top, one byte per pixel: 1 dark, 0 white.
struct MonochromeBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dark;

    bool isDark(int x, int y) const {
        return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] != 0;
    }
};

// The bytes of a Windows bitmap file (BITMAPINFOHEADER, 1 bit per pixel, palette black then
// white, rows bottom-up padded to 4 bytes), with the given resolution in pixels per metre.
QByteArray bmpFileBytes(const MonochromeBitmap& bitmap, std::int32_t pixelsPerMetre);

}  // namespace ley5127::coupon::core
