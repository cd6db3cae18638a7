#include "ImporteEnLetras.h"

#include "RuntimeError.h"

namespace ley5127::common {

namespace {

// Indexed by digit; entry 0 is never used and entry 1 of the units is "un", handled apart.
constexpr std::array<const char*, 10> kCentenas = {
    "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
    "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
constexpr std::array<const char*, 10> kDecenas = {"",         "diez",      "veinti",  "treinta",
                                                  "cuarenta", "cincuenta", "sesenta", "setenta",
                                                  "ochenta",  "noventa"};
constexpr std::array<const char*, 10> kUnidades = {"",      "",     "dos",   "tres", "cuatro",
                                                   "cinco", "seis", "siete", "ocho", "nueve"};
constexpr std::array<const char*, 10> kDiezMas = {
    "",       "once",      "doce",       "trece",     "catorce",
    "quince", "dieciseis", "diecisiete", "dieciocho", "diecinueve"};

QString word(const std::array<const char*, 10>& table, int digit) {
    if (digit < 1 || digit > 9) {
        throw RuntimeError::subscriptOutOfRange();
    }
    return QString::fromUtf8(table[static_cast<std::size_t>(digit)]);
}

constexpr std::int64_t kGroupsLimit = 1'000'000'000'000;  // twelve integer digits
constexpr std::int64_t kUnitsPerCent = Currency::kUnitsPerWhole / 100;

int digitAt(const QString& digits, qsizetype index) {
    return digits.at(index).digitValue();
}

QString groupWords(const QString& group) {
    const int h = digitAt(group, 0);
    const int t = digitAt(group, 1);
    const int u = digitAt(group, 2);
    return LetrasCentena(h, t, u) + LetrasDecena(t, u) + LetrasUnidad(t, u);
}

}  // namespace

QString LetrasCentena(int h, int t, int u) {
    if (h == 0) {
        return QString();
    }
    if (h == 1 && t == 0 && u == 0) {
        return QStringLiteral("cien ");
    }
    return word(kCentenas, h) + u' ';
}

QString LetrasDecena(int t, int u) {
    if (t == 0 || (t == 1 && u != 0)) {
        return QString();
    }
    if (t == 2 && u != 0) {
        return QStringLiteral("veinti");
    }
    if (t == 2) {
        return QStringLiteral("veinte ");
    }
    if (t == 1) {
        return QStringLiteral("diez ");
    }
    return word(kDecenas, t) + (u != 0 ? QStringLiteral(" y ") : QStringLiteral(" "));
}

QString LetrasUnidad(int t, int u) {
    if (u == 0) {
        return QString();
    }
    if (t == 1) {
        return word(kDiezMas, u) + u' ';
    }
    if (u == 1) {
        return QStringLiteral("un ");
    }
    return word(kUnidades, u) + u' ';
}

QString SufijoGrupo(int grupo, const std::array<QString, 4>& grupos) {
    const auto isZero = [&](int n) { return grupos.at(static_cast<std::size_t>(4 - n)) == "000"; };
    switch (grupo) {
        case 4:
            return isZero(4) ? QString() : QStringLiteral("mil ");
        case 3:
            if (isZero(4) && isZero(3)) {
                return QString();
            }
            return isZero(4) && grupos.at(1) == "001" ? QStringLiteral("millon ")
                                                      : QStringLiteral("millones ");
        case 2:
            return isZero(2) ? QString() : QStringLiteral("mil ");
        default:
            return QString();
    }
}

QString ImporteEnLetras(Currency amount) {
    // Rounded to cents half away from zero, as the pattern "000000000000.00" shows it.
    const std::int64_t units = amount.units();
    const std::int64_t cents =
        units < 0 ? -1 : units / kUnitsPerCent + (units % kUnitsPerCent >= kUnitsPerCent / 2);
    if (cents < 0 || cents / 100 >= kGroupsLimit) {
        throw RuntimeError::invalidArgument();
    }
    const QString integerDigits = QStringLiteral("%1").arg(cents / 100, 12, 10, QLatin1Char('0'));
    const QString centDigits = QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    const std::array<QString, 4> grupos = {integerDigits.mid(0, 3), integerDigits.mid(3, 3),
                                           integerDigits.mid(6, 3), integerDigits.mid(9, 3)};

    // The integer part is tested after rounding, so that 0.999 reads as one peso, not as zero.
    QString text;
    if (cents / 100 != 0) {
        text = QStringLiteral("pesos ");
        for (int grupo = 4; grupo >= 1; --grupo) {
            text += groupWords(grupos.at(static_cast<std::size_t>(4 - grupo)));
            text += SufijoGrupo(grupo, grupos);
        }
    } else {
        text = QStringLiteral("cero ");
    }
    text += QStringLiteral("con ");
    if (centDigits != "00") {
        const int t = digitAt(centDigits, 0);
        const int u = digitAt(centDigits, 1);
        text += LetrasDecena(t, u) + LetrasUnidad(t, u);
    } else {
        text += QStringLiteral("cero ");
    }
    text += QStringLiteral("centavo");
    if (centDigits != "01") {
        text += u's';
    }
    text += u'.';
    return text;
}

}  // namespace ley5127::common
