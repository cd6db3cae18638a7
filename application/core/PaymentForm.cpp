#include "PaymentForm.h"

#include "common/VariantNumber.h"

namespace ley5127::application::core {

namespace {

constexpr int kEnUnPago = 1;
constexpr int kFinanciado = 2;

}  // namespace

bool paysInOneSum(const moratorium::PresentationRow& presentation) {
    return common::holdsNumber(presentation.nCodPago, kEnUnPago);
}

bool isFinanced(const moratorium::PresentationRow& presentation) {
    return common::holdsNumber(presentation.nCodPago, kFinanciado);
}

}  // namespace ley5127::application::core
