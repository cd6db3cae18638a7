#include "BenchMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace ley5127::bench {

BenchArguments::BenchArguments(const char* program, const BenchUsage& usage, int count,
                               char** values)
    : program_(program), usage_(usage), count_(count), values_(values) {}

QString BenchArguments::folder(int index) const {
    return QDir(text(index)).absolutePath();
}

QString BenchArguments::text(int index) const {
    return index < count_ ? QString::fromLocal8Bit(values_[index]) : QString();
}

int BenchArguments::number(int index, int fallback) const {
    return index < count_ ? std::atoi(values_[index]) : fallback;
}

int BenchArguments::runs(int index, int fallback) const {
    return std::max(1, number(index, fallback));
}

int BenchArguments::wrongCall() const {
    std::fprintf(stderr, "usage: %s %s\n", program_, usage_.words);
    return 2;
}

int runBench(int argc, char** argv, BenchApplication application, const BenchUsage& usage,
             const std::function<int(const BenchArguments&)>& bench) {
    // The application object takes its own options out of argc and argv, so it comes first.
    std::unique_ptr<QCoreApplication> app;
    if (application == BenchApplication::Windows) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        app = std::make_unique<QApplication>(argc, argv);
    } else if (application == BenchApplication::Core) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const BenchArguments arguments(argv[0], usage, argc - 1, argv + 1);
    if (argc - 1 < usage.fewest || argc - 1 > usage.most) {
        return arguments.wrongCall();
    }
    try {
        return bench(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 2;
    }
}

}  // namespace ley5127::bench
