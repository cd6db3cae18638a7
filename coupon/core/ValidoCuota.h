#pragma once

#include <QString>
#include <optional>

namespace ley5127::data {
class Database;
}

namespace ley5127::moratorium {
struct PresentationPlan;
}

namespace ley5127::coupon::core {

inline const QString kPresentacionNoValida =
    QStringLiteral("Debe ingresar un Nro.Presentación valido");
inline const QString kPresentacionInexistente = QStringLiteral("Presentación inexistente.");
inline const QString kCuotaDebeSerCero = QStringLiteral("El número de cuota debe ser cero.");
inline const QString kCuotaMayorQueUno =
    QStringLiteral("El número de cuota debe ser mayor que uno.");
inline const QString kCuotaMayorOIgualACero =
    QStringLiteral("El número de cuota debe ser mayor o igual a cero.");
inline const QString kCuotaInexistente = QStringLiteral("Cuota inexistente.");

// Why a coupon cannot be made, and which entry box the window sends the clerk back to.
struct CuotaRechazada {
    enum class Campo { Presentacion, Cuota };
    QString mensaje;
    Campo foco;

    bool operator==(const CuotaRechazada&) const = default;
};

// Which instalments a plan has: one paid in one sum (payment code 1) has only instalment 0; a
// financed plan (code 2) of an ordinary taxpayer (type 1) starts at instalment 1 and one of an
// agent (type 2) at 0; a column without a value takes part in no rule. The message when nCuota
// is not one of them, nothing when it may be.
std::optional<QString> reglaDelPlan(const moratorium::PresentationPlan& plan, int nCuota);

// Checks instalment nCuota of presentation nPresen against its plan: the presentation must
// exist and its plan have the instalment (reglaDelPlan); an instalment above 0 must be in
// t591Cuo. Every rejection but the last sends the clerk back to the presentation box. Nothing
// when the coupon may be made. Engine errors (3078 when the tables are not linked) are not
// handled.
std::optional<CuotaRechazada> ValidoCuota(data::Database& db, int nPresen, int nCuota);

}  // namespace ley5127::coupon::core
