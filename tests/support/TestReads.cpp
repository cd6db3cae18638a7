#include "support/TestReads.h"

#include <stdexcept>

#include "reads/ReadsEnded.h"

namespace ley5127::testing {

void waitForReads(const reads::BackgroundReads& reads) {
    if (!reads::runUntilReadsEnd(reads)) {
        throw std::runtime_error("the reads did not end within a minute");
    }
}

void holdReadsAt(reads::BackgroundReads& reads, const Gate& gate) {
    reads.request<int>(
        &reads,
        [opened = gate.opened()](data::Database&) {
            opened.wait();
            return 0;
        },
        [](int) {}, [](std::exception_ptr) {});
}

}  // namespace ley5127::testing
