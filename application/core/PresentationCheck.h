#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace ley5127::data {
class Database;
class Recordset;
}  // namespace ley5127::data

namespace ley5127::application::core {

inline const QString kPresentacionInexistente = QStringLiteral("Presentación Inexistente");
inline const QString kSinDiskette = QStringLiteral(
    "No puede imprimirse la presentación porque no se grabó el diskette para Tesaurix");

// The number a presentation field shows: its leading digits, 0 when it starts with none (an
// empty field, or one whose first position is still a blank of the mask).
int presentationNumber(const QString& shownText);

// Why the checked presentation cannot be printed: it has no row, or it is a financed plan whose
// instalment amount is missing or not positive, since that diskette for the tax office was never
// recorded. Nothing when it can be printed.
std::optional<QString> presentationRejection(const data::Recordset& rsPresen);

}  // namespace ley5127::application::core
