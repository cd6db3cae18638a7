#include "WindowBenchArguments.h"

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ley5127::bench {

void useOffscreenUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

std::optional<WindowBenchArguments> readWindowBenchArguments(int argc, char** argv,
                                                             int defaultRuns) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [RUNS]\n", argv[0]);
        return std::nullopt;
    }
    return WindowBenchArguments{QDir(QString::fromLocal8Bit(argv[1])).absolutePath(),
                                argc == 3 ? std::max(1, std::atoi(argv[2])) : defaultRuns};
}

}  // namespace ley5127::bench
