#pragma once

#include <QString>
#include <functional>

namespace ley5127::bench {

// How a benchmark is called: the words of its usage line after its name ("DATA_FOLDER [RUNS]")
// and how many arguments it takes.
struct BenchUsage {
    const char* words = "";
    int fewest = 0;
    int most = 0;
};

// A benchmark's arguments after its name, as its usage line lists them.
class BenchArguments {
  public:
    BenchArguments(const char* program, const BenchUsage& usage, int count, char** values);

    // The argument at index made an absolute path.
    QString folder(int index) const;
    // The argument at index; empty when there are fewer.
    QString text(int index) const;
    // The argument at index read as std::atoi reads it, or fallback when there are fewer.
    int number(int index, int fallback) const;
    // A number of runs: number(), but at least one.
    int runs(int index, int fallback) const;
    // Prints the usage line; gives the exit status of a call that does not fit it.
    int wrongCall() const;

  private:
    const char* program_;
    BenchUsage usage_;
    int count_;
    char** values_;
};

// The application object a benchmark makes before anything else; benchmarks that open windows
// run headless unless a display platform was chosen.
enum class BenchApplication { None, Core, Windows };

// Every benchmark's main(): the application object, the arguments checked against the usage line
// (exit status 2 when they do not fit), then bench, whose result is the exit status. An exception
// out of bench is printed and gives exit status 2, as the benchmark measured nothing.
int runBench(int argc, char** argv, BenchApplication application, const BenchUsage& usage,
             const std::function<int(const BenchArguments&)>& bench);

}  // namespace ley5127::bench
