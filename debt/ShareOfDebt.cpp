#include "ShareOfDebt.h"

#include "common/Rounding.h"
#include "common/RuntimeError.h"

namespace ley5127::debt {

double percentOfDebt(double balance, double totalDebt) {
    if (totalDebt == 0) {
        throw common::RuntimeError::divisionByZero();
    }
    return common::roundHalfEven(balance / totalDebt * 100, 4);
}

}  // namespace ley5127::debt
