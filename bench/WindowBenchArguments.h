#pragma once

#include <QString>
#include <optional>

namespace ley5127::bench {

// Benchmarks that drive the real windows run headless unless a display platform was chosen.
// Call before the QApplication is made.
void useOffscreenUnlessSet();

// "PROGRAM DATA_FOLDER [RUNS]": the data folder made absolute and the number of runs (at least
// one). Prints the usage and gives nothing when the arguments do not fit.
struct WindowBenchArguments {
    QString dataFolder;
    int runs = 0;
};
std::optional<WindowBenchArguments> readWindowBenchArguments(int argc, char** argv,
                                                             int defaultRuns);

}  // namespace ley5127::bench
