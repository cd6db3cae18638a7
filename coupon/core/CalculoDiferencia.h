#pragma once

#include <QDate>
#include <cstdint>

namespace ley5127::coupon::core {

// Days from dFecha2 to dFecha1 counted as if every month had 30 days; positive when dFecha1 is
// the later date. A result outside 32 bits throws common::RuntimeError::overflow().
std::int32_t CalculoDiferencia(const QDate& dFecha1, const QDate& dFecha2);

// The days overdue of a coupon due on fVencim, as the coupon keeps them: a 16-bit count, so
// more than 32767 days either way throws common::RuntimeError::overflow().
std::int16_t diasVencidos(const QDate& hoy, const QDate& fVencim);

}  // namespace ley5127::coupon::core
