#pragma once

#include "common/RuntimeError.h"

namespace ley5127::testing {

// The number of the run-time error the action throws, or 0 when it throws none.
template <typename Action>
int errorNumberOf(Action action) {
    try {
        action();
    } catch (const common::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace ley5127::testing
