#include "avrSolFin.h"

#include "CargoSolicitud.h"
#include "LegalClause.h"
#include "StoredLayouts.h"
#include "rows/ReportRows.h"

namespace ley5127::application::reports {

report::Report avrSolFin(const core::ApplicationForm& form, const QLocale& locale) {
    report::Report report(avrSolFinLayout());
    report.setCaption(QStringLiteral("Solicitud de Financiación"));
    report.setData(rows::reportRows(form.presentation.rows));
    setTexts(report, CargoSolicitud(form.presentation.row, form.lineas, form.vDeudTotal,
                                    form.dAnticipo, locale));
    setTexts(report, legalClause());
    return report;
}

}  // namespace ley5127::application::reports
