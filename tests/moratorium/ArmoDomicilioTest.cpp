/*
 * Pins the exact line of text ArmoDomicilio builds from a Domicilio and a locale, for a full
 * address, a mostly unset one, and numbers that need rounding.
 */
#include "moratorium/ArmoDomicilio.h"

#include <gtest/gtest.h>

namespace ley5127::moratorium {
namespace {

Domicilio fullAddress() {
    Domicilio d;
    d.cNomCalle = QStringLiteral("SAN MARTIN");
    d.nNroDom = 1234;
    d.cPisoDom = QStringLiteral("2");
    d.cDeptoDom = QStringLiteral("B");
    d.cBarrioDom = QStringLiteral("CENTRO");
    d.nCodLoc = 5;
    d.cNomLoc = QStringLiteral("CALVIRA");
    d.cNomProv = QStringLiteral("ORVANTO");
    d.nCodPost = 4700;
    return d;
}

TEST(ArmoDomicilio, JoinsTheColumnsWithTheirSeparators) {
    EXPECT_EQ(ArmoDomicilio(fullAddress(), QLocale::c()),
              QStringLiteral("SAN MARTIN 1234 - 2 B CENTRO - Localidad : 5 - CALVIRA - "
                             "Provincia :ORVANTO C.P. 4700"));
}

// Unset numbers print as nothing, not 0. The four spaces after the first dash are the separators
// around the empty cPisoDom, cDeptoDom and cBarrioDom.
TEST(ArmoDomicilio, EmptyColumnsAddNothingButEverySeparatorStays) {
    Domicilio d;
    d.cNomCalle = QStringLiteral("RUTA 9");
    d.nCodLoc = 12;
    EXPECT_EQ(ArmoDomicilio(d, QLocale::c()),
              QStringLiteral("RUTA 9  -    - Localidad : 12 -  - Provincia : C.P. "));
}

TEST(ArmoDomicilio, NumbersAreWholeAndUngrouped) {
    Domicilio d = fullAddress();
    // Rounded, not truncated, which would give 12345.
    d.nNroDom = 12345.6;
    d.nCodPost = 104700;
    // This locale normally groups 104700 as 104.700; QLocale::c() adds no separators, so it could
    // not show that grouping is off.
    const QString line = ArmoDomicilio(d, QLocale(QLocale::Spanish, QLocale::Argentina));
    EXPECT_TRUE(line.startsWith(QStringLiteral("SAN MARTIN 12346 - "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("C.P. 104700"))) << line.toStdString();
}

}  // namespace
}  // namespace ley5127::moratorium
