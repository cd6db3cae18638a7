// libFuzzer target of the dBASE reader: every input is a whole .dbf file image.
#include <cstddef>
#include <cstdint>

#include "fuzz/DbfFuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ley5127::data::dbf::runDbfFuzzInput(data, size);
    return 0;
}
