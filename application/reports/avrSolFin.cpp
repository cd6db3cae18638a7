#include "avrSolFin.h"

#include "CargoSolicitud.h"
#include "LegalClause.h"
#include "StoredLayouts.h"
#include "data/Recordset.h"
#include "rows/RecordsetRows.h"

namespace ley5127::application::reports {

report::Report avrSolFin(data::Recordset& rsPresen, const debt::ApplicationDebtLines& lineas,
                         const QVariant& vDeudTotal, double dAnticipo, const QLocale& locale) {
    report::Report report(avrSolFinLayout());
    report.setCaption(QStringLiteral("Solicitud de Financiación"));
    rsPresen.moveFirst();
    report.setData(rows::recordsetRows(rsPresen));
    setTexts(report, CargoSolicitud(rsPresen, lineas, vDeudTotal, dAnticipo, locale));
    setTexts(report, legalClause());
    return report;
}

}  // namespace ley5127::application::reports
