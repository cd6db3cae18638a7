#pragma once

#include "FieldValues.h"

namespace ley5127::application::reports {

// The legal clause the taxpayer signs on the financing application form: its four lines, each
// for its label (lblLeyenda1 to lblLeyenda4).
FieldValues legalClause();

}  // namespace ley5127::application::reports
