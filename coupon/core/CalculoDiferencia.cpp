#include "CalculoDiferencia.h"

#include <limits>

#include "common/RuntimeError.h"

namespace ley5127::coupon::core {

namespace {

template <typename Narrow>
Narrow narrowed(std::int64_t value) {
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max()) {
        throw common::RuntimeError::overflow();
    }
    return static_cast<Narrow>(value);
}

}  // namespace

std::int32_t CalculoDiferencia(const QDate& dFecha1, const QDate& dFecha2) {
    if (!dFecha1.isValid() || !dFecha2.isValid()) {
        throw common::RuntimeError::invalidUseOfNull();
    }
    const std::int64_t months =
        (std::int64_t{dFecha1.year()} - dFecha2.year()) * 12 + (dFecha1.month() - dFecha2.month());
    return narrowed<std::int32_t>(months * 30 + (dFecha1.day() - dFecha2.day()));
}

std::int16_t diasVencidos(const QDate& hoy, const QDate& fVencim) {
    return narrowed<std::int16_t>(CalculoDiferencia(hoy, fVencim));
}

}  // namespace ley5127::coupon::core
