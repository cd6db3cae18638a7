#include "DeterminationSheetChecks.h"

#include <array>

#include "data/Recordset.h"

namespace ley5127::application {

namespace {

struct HeaderValue {
    const char* column;
    const char* caption;  // as the sheet's header names it
};

constexpr std::array<HeaderValue, 5> kRequiredHeaderValues = {{
    {"CAPYNOM", "Apellido y Nombre o Razón Social"},
    {"NCUIT", "C.U.I.T."},
    {"NCODDPCIA", "Dep."},
    {"NCTACTE", "Cta.Cte."},
    {"DFECPRESEN", "Fecha"},
}};

const QString kCannotPrint = QStringLiteral("No puede imprimirse la Planilla Determinativa: ");

}  // namespace

QString determinationSheetProblem(const data::Recordset& rsPresen,
                                  const data::Recordset& rsPlanilla) {
    if (rsPlanilla.eof()) {
        return kCannotPrint + QStringLiteral("la presentación no tiene líneas de deuda");
    }
    for (const HeaderValue& value : kRequiredHeaderValues) {
        if (rsPresen.field(QString::fromLatin1(value.column)).isNull()) {
            return kCannotPrint + QStringLiteral("falta el dato \"%1\" de la presentación")
                                      .arg(QString::fromUtf8(value.caption));
        }
    }
    return {};
}

}  // namespace ley5127::application
