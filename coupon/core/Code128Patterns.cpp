#include "Code128Patterns.h"

#include <array>
#include <numeric>
#include <stdexcept>

#include "BarcodeFont.h"

namespace ley5127::coupon::core {

namespace {

constexpr std::array<std::string_view, 107> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

}  // namespace

std::string_view code128Pattern(int value) {
    if (value < 0 || value >= static_cast<int>(kPatterns.size())) {
        throw std::out_of_range("Code 128 symbol value out of range");
    }
    return kPatterns[static_cast<std::size_t>(value)];
}

int Code128Bars::barModules() const {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int Code128Bars::totalModules() const {
    return empty() ? 0 : barModules() + 2 * kQuietZoneModules;
}

Code128Bars code128Bars(const std::vector<int>& values) {
    Code128Bars bars;
    for (const int value : values) {
        for (const char width : code128Pattern(value)) {
            bars.widths.push_back(static_cast<std::uint8_t>(width - '0'));
        }
    }
    return bars;
}

Code128Bars barsOfBarcodeText(const QString& barra) {
    return code128Bars(symbolValues(barra));
}

}  // namespace ley5127::coupon::core
