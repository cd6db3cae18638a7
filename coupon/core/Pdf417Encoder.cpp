#include "Pdf417Encoder.h"

#include <zint.h>

#include <algorithm>

#include "BmpFile.h"
#include "Windows1252.h"
#include "common/RuntimeError.h"

namespace ley5127::coupon::core {

namespace {

// zint's raster scale that gives one pixel per module.
constexpr float kOnePixelPerModule = 0.5f;
constexpr int kDarkBelow = 128;

bool isControl(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
}

zint_symbol* newSymbol() {
    zint_symbol* symbol = ZBarcode_Create();
    if (symbol == nullptr) {
        throw std::bad_alloc();
    }
    symbol->symbology = BARCODE_PDF417;
    symbol->input_mode = DATA_MODE;
    symbol->eci = 0;
    symbol->option_1 = Pdf417Layout::kSecurityLevel;
    symbol->option_2 = Pdf417Layout::kDataColumns;
    symbol->scale = kOnePixelPerModule;
    symbol->whitespace_width = Pdf417Layout::kQuietZoneModules;
    symbol->whitespace_height = Pdf417Layout::kQuietZoneModules;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;  // ours are the whitespace above
    symbol->warn_level = WARN_FAIL_ALL;               // a warning is a symbol we do not want
    symbol->show_hrt = 0;
    return symbol;
}

common::RuntimeError imageError(const QString& reason) {
    return common::RuntimeError(5,
                                QStringLiteral("No se pudo generar la imagen PDF417: ") + reason);
}

// The picture must be the symbol at one pixel per module with three-module rows, or the
// renderer's whole-dot scaling would not give the module width it promises.
void checkGeometry(const zint_symbol& symbol) {
    const int quietZones = 2 * Pdf417Layout::kQuietZoneModules;
    if (symbol.bitmap_width != symbol.width + quietZones ||
        symbol.bitmap_height != symbol.rows * Pdf417Layout::kRowHeightModules + quietZones) {
        throw imageError(QStringLiteral("medidas inesperadas"));
    }
}

MonochromeBitmap monochrome(const zint_symbol& symbol) {
    MonochromeBitmap bitmap;
    bitmap.width = symbol.bitmap_width;
    bitmap.height = symbol.bitmap_height;
    const std::size_t pixels =
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height);
    bitmap.dark.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        bitmap.dark[i] = symbol.bitmap[3 * i] < kDarkBelow ? 1 : 0;  // red of RGB
    }
    return bitmap;
}

}  // namespace

void Pdf417Encoder::SymbolDeleter::operator()(zint_symbol* symbol) const {
    ZBarcode_Delete(symbol);
}

Pdf417Encoder::Pdf417Encoder() = default;
Pdf417Encoder::~Pdf417Encoder() = default;

bool Pdf417Encoder::CodificoPDF(const QString& sTextoPDF) {
    symbol_.reset();
    falla_.clear();
    const QByteArray bytes = toWindows1252(sTextoPDF);
    if (bytes.isEmpty() || bytes.size() > Pdf417Layout::kMaxCharacters) {
        falla_ = QStringLiteral("los datos tienen %1 caracteres").arg(bytes.size());
        return false;
    }
    if (std::any_of(bytes.begin(), bytes.end(), isControl)) {
        falla_ = QStringLiteral("los datos tienen caracteres de control");
        return false;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(newSymbol());
    const int result =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size()));
    if (result != 0) {
        falla_ = QString::fromUtf8(symbol->errtxt);
        return false;
    }
    symbol_ = std::move(symbol);
    return true;
}

QByteArray Pdf417Encoder::GeneroMancha() {
    if (!symbol_) {
        throw imageError(QStringLiteral("no hay un símbolo codificado"));
    }
    if (ZBarcode_Buffer(symbol_.get(), 0) != 0) {
        throw imageError(QString::fromUtf8(symbol_->errtxt));
    }
    checkGeometry(*symbol_);
    return bmpFileBytes(monochrome(*symbol_), Pdf417Layout::kPixelsPerMetre);
}

}  // namespace ley5127::coupon::core
