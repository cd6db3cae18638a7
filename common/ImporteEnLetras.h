#pragma once

#include <QString>
#include <array>

#include "common/Currency.h"

namespace ley5127::common {

// The amount in Spanish words as payment documents print it, e.g. 1234.56 gives
// "pesos un mil doscientos treinta y cuatro con cincuenta y seis centavos.". The amount is
// rounded to cents with a half going away from zero, as its figures are printed. Amounts below
// 0 or that round to 10^12 or more throw RuntimeError::invalidArgument().
QString ImporteEnLetras(Currency amount);

// The words of one group of three digits: hundreds digit h, tens digit t, units digit u.
// Every word ends in one space, except "veinti", which joins the next word.
QString LetrasCentena(int h, int t, int u);
QString LetrasDecena(int t, int u);
QString LetrasUnidad(int t, int u);

// The word after group number grupo (4 thousands of millions, 3 millions, 2 thousands,
// 1 units). grupos holds the four three-digit texts in reading order: group 4 first.
QString SufijoGrupo(int grupo, const std::array<QString, 4>& grupos);

}  // namespace ley5127::common
