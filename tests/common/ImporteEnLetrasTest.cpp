#include "common/ImporteEnLetras.h"

#include <gtest/gtest.h>

#include "common/RuntimeError.h"

namespace ley5127::common {
namespace {

struct WordsCase {
    std::int64_t units;  // ten-thousandths
    const char* text;
};

constexpr std::int64_t kPeso = Currency::kUnitsPerWhole;

void expectWords(const WordsCase& c) {
    EXPECT_EQ(ImporteEnLetras(Currency::fromUnits(c.units)), QString::fromUtf8(c.text))
        << c.units << " ten-thousandths";
}

TEST(ImporteEnLetras, WritesTheDocumentedAmounts) {
    const WordsCase cases[] = {
        {0, "cero con cero centavos."},
        {100, "cero con un centavo."},
        {1000, "cero con diez centavos."},
        {1500, "cero con quince centavos."},
        {1 * kPeso, "pesos un con cero centavos."},
        {21 * kPeso, "pesos veintiun con cero centavos."},
        {100 * kPeso, "pesos cien con cero centavos."},
        {101 * kPeso, "pesos ciento un con cero centavos."},
        {115 * kPeso, "pesos ciento quince con cero centavos."},
        {1000 * kPeso, "pesos un mil con cero centavos."},
        {21000 * kPeso, "pesos veintiun mil con cero centavos."},
        {100000 * kPeso, "pesos cien mil con cero centavos."},
        {1000000 * kPeso, "pesos un millon con cero centavos."},
        {2000000 * kPeso, "pesos dos millones con cero centavos."},
        {1001000 * kPeso, "pesos un millon un mil con cero centavos."},
        {1000000000 * kPeso, "pesos un mil millones con cero centavos."},
        {12345600, "pesos un mil doscientos treinta y cuatro con cincuenta y seis centavos."},
    };
    for (const WordsCase& c : cases) {
        expectWords(c);
    }
}

TEST(ImporteEnLetras, WritesGroupBoundariesAndTens) {
    const WordsCase cases[] = {
        {10 * kPeso, "pesos diez con cero centavos."},
        {16 * kPeso, "pesos dieciseis con cero centavos."},
        {20 * kPeso, "pesos veinte con cero centavos."},
        {31 * kPeso, "pesos treinta y un con cero centavos."},
        {999 * kPeso, "pesos novecientos noventa y nueve con cero centavos."},
        {1001 * kPeso, "pesos un mil un con cero centavos."},
        {999999 * kPeso,
         "pesos novecientos noventa y nueve mil novecientos noventa y nueve con cero centavos."},
        {1000001 * kPeso, "pesos un millon un con cero centavos."},
        {1001000000 * kPeso, "pesos un mil un millones con cero centavos."},
        {2000000000 * kPeso, "pesos dos mil millones con cero centavos."},
        {999999999999 * kPeso + 9900,
         "pesos novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos "
         "noventa y nueve mil novecientos noventa y nueve con noventa y nueve centavos."},
        {2 * kPeso + 2100, "pesos dos con veintiun centavos."},
        {2 * kPeso + 2000, "pesos dos con veinte centavos."},
    };
    for (const WordsCase& c : cases) {
        expectWords(c);
    }
}

// Cents are rounded half away from zero, as the figures beside the words are printed; the
// integer part is judged after that rounding.
TEST(ImporteEnLetras, RoundsToCentsLikeTheFigures) {
    const WordsCase cases[] = {
        {50, "cero con un centavo."},
        {49, "cero con cero centavos."},
        {9950, "pesos un con cero centavos."},
        {kPeso + 149, "pesos un con un centavo."},
    };
    for (const WordsCase& c : cases) {
        expectWords(c);
    }
}

TEST(ImporteEnLetras, RefusesAmountsOutsideTwelveDigits) {
    const std::int64_t outside[] = {-1, -kPeso, 1'000'000'000'000 * kPeso,
                                    999'999'999'999 * kPeso + 9950};
    for (const std::int64_t units : outside) {
        try {
            (void)ImporteEnLetras(Currency::fromUnits(units));
            ADD_FAILURE() << units << " was written in words";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), 5) << units;
        }
    }
}

TEST(SufijoGrupo, ThousandsOfMillionsAreFollowedByMillonesEvenWithNoMillions) {
    const std::array<QString, 4> grupos = {"005", "000", "001", "000"};
    EXPECT_EQ(SufijoGrupo(4, grupos), "mil ");
    EXPECT_EQ(SufijoGrupo(3, grupos), "millones ");
    EXPECT_EQ(SufijoGrupo(2, grupos), "mil ");
    EXPECT_EQ(SufijoGrupo(1, grupos), "");
    EXPECT_EQ(SufijoGrupo(3, {"000", "001", "000", "000"}), "millon ");
    EXPECT_EQ(SufijoGrupo(3, {"000", "000", "001", "000"}), "");
}

TEST(LetrasDeUnGrupo, ADigitOutsideTheTablesIsASubscriptError) {
    EXPECT_THROW(LetrasCentena(10, 0, 0), RuntimeError);
    EXPECT_THROW(LetrasDecena(-1, 0), RuntimeError);
    EXPECT_THROW(LetrasUnidad(0, 12), RuntimeError);
}

}  // namespace
}  // namespace ley5127::common
