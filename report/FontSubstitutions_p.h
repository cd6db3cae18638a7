#pragma once

namespace ley5127::report {

// Layouts name the fonts of the office's printed documents (Arial, MS Sans Serif, ...); they
// resolve to the metric-compatible Liberation fonts where those are not installed. Idempotent.
void installFontSubstitutions();

}  // namespace ley5127::report
