#pragma once

// The process-wide cache of equality indexes shared by every dbase4 table and connection.
// For tests and benchmarks.

#include <cstddef>
#include <cstdint>

namespace ley5127::dbf {

struct IndexCacheStats {
    std::uint64_t builds = 0;     // indexes built since the process started
    std::size_t entries = 0;      // indexes held now
    std::size_t memoryBytes = 0;  // their memory
};

IndexCacheStats indexCacheStats();

// Drops every cached index (the next lookup builds again).
void clearIndexCache();

}  // namespace ley5127::dbf
