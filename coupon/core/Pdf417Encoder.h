#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct zint_symbol;

namespace ley5127::coupon::core {

// How the coupon's PDF417 symbol is laid out. The picture has one pixel per module both ways;
// the renderer scales it by a whole number of printer dots (dotsPerModule()).
struct Pdf417Layout {
    static constexpr int kSecurityLevel = 4;      // 32 error correction codewords
    static constexpr int kDataColumns = 8;        // a fixed width, so the coupon's layout can plan
    static constexpr int kRowHeightModules = 3;   // the least a reader accepts
    static constexpr int kQuietZoneModules = 2;   // white on all four sides, in the picture
    static constexpr int kMaxCharacters = 300;    // keeps level 4 within the recommended range
    static constexpr int kPixelsPerMetre = 3937;  // one module per 0.254 mm at the picture's size
};

// The PDF417 encoder over zint, in the two steps the coupon calls: CodificoPDF encodes the data,
// GeneroMancha draws the symbol last encoded as the bytes of a bitmap file. The data travel as
// Windows-1252 bytes in zint's byte mode, without ECI; characters the code page cannot carry are
// replaced first. The picture is handed back in memory.
class Pdf417Encoder {
  public:
    Pdf417Encoder();
    ~Pdf417Encoder();
    Pdf417Encoder(const Pdf417Encoder&) = delete;
    Pdf417Encoder& operator=(const Pdf417Encoder&) = delete;

    // True when the data were encoded. The length (1 to kMaxCharacters) and the characters (no
    // control characters) are checked before zint sees them; false on any failure, with the
    // reason in falla().
    bool CodificoPDF(const QString& sTextoPDF);

    // The bitmap file of the symbol last encoded, white quiet zones included. With no symbol
    // encoded, or when zint cannot draw it, throws common::RuntimeError.
    QByteArray GeneroMancha();

    const QString& falla() const { return falla_; }

  private:
    struct SymbolDeleter {
        void operator()(zint_symbol* symbol) const;
    };
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol_;
    QString falla_;
};

}  // namespace ley5127::coupon::core
