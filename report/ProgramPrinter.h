#pragma once

class QPrinter;

namespace ley5127::report {

// The program's printer: one QPrinter for the system's default printer, shared by every
// preview for the whole run, so that what the user chooses in the printer dialog lasts and a
// landscape report hands it back in its former orientation. Made on first use; needs the
// application object, and goes with it.
QPrinter& programPrinter();

}  // namespace ley5127::report
