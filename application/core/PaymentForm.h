#pragma once

#include "moratorium/PresentationRow.h"

namespace ley5127::application::core {

// How the presentation's plan is paid, by its payment code nCodPago: 1 in one sum, 2 financed.
// An empty code is neither; a code that is no number throws common::RuntimeError::typeMismatch().
bool paysInOneSum(const moratorium::PresentationRow& presentation);
bool isFinanced(const moratorium::PresentationRow& presentation);

}  // namespace ley5127::application::core
