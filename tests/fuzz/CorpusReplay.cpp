// Replays a fuzz corpus through its entry point once, with the suite's own compiler: every input
// the fuzzers kept must still pass the entry's checks. A failed check aborts; the input that
// made it is named first.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/DbfFuzzEntry.h"
#include "fuzz/IndexStoreFuzzEntry.h"

namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

Entry entryNamed(const std::string& name) {
    if (name == "dbf") {
        return ley5127::data::dbf::runDbfFuzzInput;
    }
    if (name == "index_store") {
        return ley5127::data::dbf::runIndexStoreFuzzInput;
    }
    return nullptr;
}

// The input being replayed, for the abort handler: the entries report a finding by aborting.
char currentInput[4096];

extern "C" void nameTheInput(int) {
    std::fputs("entry check failed on ", stderr);
    std::fputs(currentInput, stderr);
    std::fputs("\n", stderr);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    const Entry entry = argc == 3 ? entryNamed(argv[1]) : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "usage: %s dbf|index_store CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QStringList inputs = folder.entryList(QDir::Files, QDir::Name);
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no input in %s\n", argv[2]);
        return 1;
    }
    std::signal(SIGABRT, nameTheInput);
    for (const QString& name : inputs) {
        const QByteArray path = folder.filePath(name).toLocal8Bit();
        std::strncpy(currentInput, path.constData(), sizeof currentInput - 1);
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", path.constData());
            return 1;
        }
        const QByteArray bytes = file.readAll();
        entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
              static_cast<std::size_t>(bytes.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(inputs.size()));
    return 0;
}
