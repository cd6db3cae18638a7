#pragma once

#include <QString>
#include <optional>

#include "moratorium/CheckedPresentation.h"

namespace ley5127::application::core {

inline const QString kPresentacionInexistente = QStringLiteral("Presentación Inexistente");
inline const QString kSinDiskette = QStringLiteral(
    "No puede imprimirse la presentación porque no se grabó el diskette para Tesaurix");

// Why the checked presentation cannot be printed: there is none, or it is a financed plan whose
// instalment amount is missing or not positive, since that diskette for the tax office was never
// recorded. Nothing when it can be printed.
std::optional<QString> presentationRejection(
    const std::optional<moratorium::CheckedPresentation>& presentation);

}  // namespace ley5127::application::core
