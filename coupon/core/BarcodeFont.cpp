#include "BarcodeFont.h"

#include <algorithm>

namespace ley5127::coupon::core {

namespace {

constexpr int kCheckModulus = 103;

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QChar fontCharacter(int value) {
    return QChar(value + DesplazoCaracter(static_cast<std::int16_t>(value)));
}

// The symbol value a barcode-font character stands for, or -1.
int valueOf(QChar character) {
    const int code = character.unicode();
    if (code >= 33 && code <= 122) {
        return code - 33;
    }
    if (code >= 161 && code <= 170) {
        return code - 71;
    }
    if (code >= 176 && code <= 178) {
        return code - 76;
    }
    if (code >= 123 && code <= 126) {
        return code - 20;
    }
    return -1;
}

}  // namespace

std::uint8_t DesplazoCaracter(std::int16_t valor) {
    if (valor >= 0 && valor <= 89) {
        return 33;
    }
    if (valor >= 90 && valor <= 99) {
        return 71;
    }
    if (valor >= 100 && valor <= 102) {
        return 76;
    }
    return 20;
}

QString ArmoCodigoBarra(const QString& digitos) {
    QString digits = digitos;
    if (digits.size() % 2 != 0) {
        digits.append(u'0');
    }
    if (digits.isEmpty() || !allDigits(digits)) {
        return {};
    }
    QString barra = fontCharacter(kStartC);
    int checkSum = kStartC;
    for (qsizetype pair = 0; pair < digits.size() / 2; ++pair) {
        const int value = digits.mid(2 * pair, 2).toInt();
        barra.append(fontCharacter(value));
        checkSum += static_cast<int>(pair + 1) * value;
    }
    barra.append(fontCharacter(checkSum % kCheckModulus));
    barra.append(fontCharacter(kStop));
    return barra;
}

BarcodeTextError::BarcodeTextError(const QString& problem)
    : common::RuntimeError(5, QStringLiteral("Código de barras no válido: ") + problem) {}

std::vector<int> symbolValues(const QString& barra) {
    std::vector<int> values;
    if (barra.isEmpty()) {
        return values;
    }
    for (const QChar character : barra) {
        const int value = valueOf(character);
        if (value < 0) {
            throw BarcodeTextError(QStringLiteral("el carácter U+%1 no es de la fuente de barras")
                                       .arg(character.unicode(), 4, 16, QLatin1Char('0')));
        }
        values.push_back(value);
    }
    // Start, at least one data symbol, check character, stop.
    if (values.size() < 4) {
        throw BarcodeTextError(QStringLiteral("el código es demasiado corto"));
    }
    if (values.front() < kStartA || values.front() > kStartC) {
        throw BarcodeTextError(QStringLiteral("no empieza con un carácter de inicio"));
    }
    if (values.back() != kStop) {
        throw BarcodeTextError(QStringLiteral("no termina con el carácter de parada"));
    }
    const std::size_t checkAt = values.size() - 2;
    long checkSum = values.front();
    for (std::size_t i = 1; i < checkAt; ++i) {
        if (values[i] >= kStartA) {
            throw BarcodeTextError(QStringLiteral("un inicio o una parada entre los datos"));
        }
        checkSum += static_cast<long>(i) * values[i];
    }
    if (values[checkAt] != checkSum % kCheckModulus) {
        throw BarcodeTextError(QStringLiteral("el carácter de control no corresponde"));
    }
    return values;
}

}  // namespace ley5127::coupon::core
