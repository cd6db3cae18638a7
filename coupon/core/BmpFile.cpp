#include "BmpFile.h"

namespace ley5127::coupon::core {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 2 * 4;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;

void putLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

std::uint32_t rowStride(int width) {
    const auto bits = static_cast<std::uint32_t>(width);
    return ((bits + 31u) / 32u) * 4u;
}

}  // namespace

QByteArray bmpFileBytes(const MonochromeBitmap& bitmap, std::int32_t pixelsPerMetre) {
    const std::uint32_t stride = rowStride(bitmap.width);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(bitmap.height);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kPixelOffset + imageSize));

    out.append("BM");
    putLittleEndian(out, kPixelOffset + imageSize, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, kPixelOffset, 4);

    putLittleEndian(out, kInfoHeaderSize, 4);
    putLittleEndian(out, static_cast<std::uint32_t>(bitmap.width), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(bitmap.height), 4);  // positive: bottom-up
    putLittleEndian(out, 1, 2);                                          // planes
    putLittleEndian(out, 1, 2);                                          // bits per pixel
    putLittleEndian(out, 0, 4);                                          // BI_RGB
    putLittleEndian(out, imageSize, 4);
    putLittleEndian(out, static_cast<std::uint32_t>(pixelsPerMetre), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(pixelsPerMetre), 4);
    putLittleEndian(out, 2, 4);  // colours used
    putLittleEndian(out, 0, 4);  // all important

    putLittleEndian(out, 0x00000000u, 4);  // index 0: black
    putLittleEndian(out, 0x00FFFFFFu, 4);  // index 1: white

    for (int y = bitmap.height - 1; y >= 0; --y) {
        QByteArray row(static_cast<qsizetype>(stride), '\0');
        for (int x = 0; x < bitmap.width; ++x) {
            if (!bitmap.isDark(x, y)) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

}  // namespace ley5127::coupon::core
