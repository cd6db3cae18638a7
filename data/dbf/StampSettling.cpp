#include "data/dbf/StampSettling.h"

namespace ley5127::data::dbf {

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::chrono::nanoseconds timeToSettle(const FileStamp& stamp, std::int64_t now,
                                      const SettleTimes& times) {
    const std::chrono::nanoseconds settle = stamp.coarse() ? std::chrono::nanoseconds(times.coarse)
                                                           : std::chrono::nanoseconds(times.fine);
    const std::chrono::nanoseconds age(now - stamp.latestNs());
    // A stamp far in the future (a share whose clock runs ahead) can never be waited out; its
    // changes are still seen when they move it.
    if (age >= settle || age <= -settle) {
        return std::chrono::nanoseconds(0);
    }
    return settle - age;
}

}  // namespace ley5127::data::dbf
