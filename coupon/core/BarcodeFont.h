#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "common/RuntimeError.h"

// The coupon's Code 128 text is written in the characters of a Code 128 barcode font: the
// symbol of value v is the character of code v + DesplazoCaracter(v).
namespace ley5127::coupon::core {

inline constexpr int kStartA = 103;
inline constexpr int kStartB = 104;
inline constexpr int kStartC = 105;
inline constexpr int kStop = 106;

// The offset of a symbol value's character: 33 for 0..89, 71 for 90..99, 76 for 100..102 and
// 20 for every other value (103..106 become "{", "|", "}", "~").
std::uint8_t DesplazoCaracter(std::int16_t valor);

// The Code 128 set C text of a string of digits in barcode-font characters: "}" (start C), one
// character per pair of digits, the check character and "~" (stop). A "0" is appended to an odd
// number of digits. The empty text, or one holding anything but the digits 0-9, gives "".
QString ArmoCodigoBarra(const QString& digitos);

// A barcode-font text that is not a whole Code 128 symbol. Reported like the program's other
// run-time errors, with number 5 (invalid argument).
class BarcodeTextError : public common::RuntimeError {
  public:
    explicit BarcodeTextError(const QString& problem);
};

// The symbol values of a barcode-font text, start and check character and stop included. The
// start must be 103..105, the check character must match and the last value must be the stop;
// otherwise BarcodeTextError. The empty text (a coupon without a barcode) gives no values.
std::vector<int> symbolValues(const QString& barra);

}  // namespace ley5127::coupon::core
