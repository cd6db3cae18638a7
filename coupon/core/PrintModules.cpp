#include "PrintModules.h"

#include "common/RuntimeError.h"

namespace ley5127::coupon::core {

namespace {

constexpr int kModulesPerInch = 100;  // 0.254 mm each

}  // namespace

int dotsPerModule(int dotsPerInch) {
    if (dotsPerInch <= 0) {
        throw common::RuntimeError::invalidArgument();
    }
    return (dotsPerInch + kModulesPerInch - 1) / kModulesPerInch;
}

}  // namespace ley5127::coupon::core
