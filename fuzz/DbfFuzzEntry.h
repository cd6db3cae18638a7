#pragma once

#include <cstddef>
#include <cstdint>

namespace ley5127::data::dbf {

// One fuzz input through the pure reader, as the libFuzzer target and the corpus replay test
// run it: parses the header, resolves the code page (language driver, else detection), walks
// every record with a block size taken from the input, decodes every field, checks that every
// text converts to UTF-8 and back to the same bytes, and builds the equality index of every
// indexable column, checking it against the walk. An inconsistency aborts (a fuzz finding).
void runDbfFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace ley5127::data::dbf
