#pragma once

#include <chrono>
#include <cstdint>

#include "data/dbf/FileStamp.h"

namespace ley5127::data::dbf {

// How long a file's stamp must have stood still before the state it shows is read as settled.
// A writer may stop between two writes of one record (a program slowed down, a clerk's machine
// under load): the half-written record then reads as a record, and only its age tells it apart.
// So a state is taken as whole only once it has stood longer than such a pause; on file systems
// with whole-second times (some shares), once its times can no longer hide a later change.
struct SettleTimes {
    std::chrono::milliseconds fine{1000};
    std::chrono::milliseconds coarse{2000};

    // The longer of the two: the most a statement waits for a stamp to settle.
    std::chrono::milliseconds longest() const { return fine > coarse ? fine : coarse; }
};

// How long a stamp taken at nowNs must still wait before it is settled; zero when it is.
std::chrono::nanoseconds timeToSettle(const FileStamp& stamp, std::int64_t nowNs,
                                      const SettleTimes& settle);
std::int64_t nowNs();

}  // namespace ley5127::data::dbf
