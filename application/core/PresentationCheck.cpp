#include "PresentationCheck.h"

#include "PaymentForm.h"
#include "common/VariantNumber.h"

namespace ley5127::application::core {

std::optional<QString> presentationRejection(
    const std::optional<moratorium::CheckedPresentation>& presentation) {
    if (!presentation) {
        return kPresentacionInexistente;
    }
    // A plan without a payment code is not rejected.
    if (isFinanced(presentation->row)) {
        const QVariant& nImpCtaSin = presentation->row.nImpCtaSin;
        if (nImpCtaSin.isNull() || common::requireNumber(nImpCtaSin) <= 0) {
            return kSinDiskette;
        }
    }
    return std::nullopt;
}

}  // namespace ley5127::application::core
