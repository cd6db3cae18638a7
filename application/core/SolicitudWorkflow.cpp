#include "SolicitudWorkflow.h"

#include "DeterminationSheetChecks.h"
#include "PresentationCheck.h"
#include "SolicitudReports.h"
#include "common/VariantNumber.h"
#include "debt/CargoArrayLineas.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::application::core {

std::optional<moratorium::CheckedPresentation> SolicitudWorkflow::readPresentation(
    data::Database& db, int nPresen) {
    return moratorium::readPresentationCheck(db, nPresen);
}

std::optional<QString> SolicitudWorkflow::checkPresentation(
    std::optional<moratorium::CheckedPresentation> read) {
    presentation_ = std::move(read);
    std::optional<QString> rejection = presentationRejection(presentation_);
    if (rejection) {
        presentation_.reset();
    }
    return rejection;
}

ApplicationForm SolicitudWorkflow::readApplicationForm(
    data::Database& db, const moratorium::CheckedPresentation& presentation) {
    ApplicationForm form;
    form.presentation = presentation;
    form.vDeudTotal = presentation.row.nDeudTotal;
    form.dAnticipo = common::requireNumber(presentation.row.nAnticipo);
    form.lineas =
        debt::CargoArrayLineas(db, debt::ApplicationDebtInput{presentation.row.nPresen.toInt(),
                                                              form.vDeudTotal, form.dAnticipo});
    return form;
}

void SolicitudWorkflow::showApplicationForm(const ApplicationForm& form, QWidget* owner) {
    reports_.showApplicationForm(form, owner);
}

DeterminationSheet SolicitudWorkflow::readDeterminationSheet(
    data::Database& db, const moratorium::PresentationSheetRow& presentation) {
    return DeterminationSheet{
        presentation, moratorium::readDeterminationDetail(db, presentation.nPresen.toInt())};
}

std::optional<QString> SolicitudWorkflow::showDeterminationSheet(const DeterminationSheet& sheet,
                                                                 QWidget* owner) {
    const QString problem = determinationSheetProblem(sheet.rsPlanilla);
    if (!problem.isEmpty()) {
        return problem;
    }
    reports_.showDeterminationSheet(sheet, owner);
    return std::nullopt;
}

}  // namespace ley5127::application::core
