#pragma once

#include <QString>
#include <optional>

#include "ApplicationForm.h"
#include "DeterminationSheet.h"

class QWidget;

namespace ley5127::data {
class Database;
}

namespace ley5127::application::core {

class SolicitudReports;

// The application window's steps, without the window: the presentation check; "&Imprimir" (the
// debt breakdown, then the application form); "Planilla Determinativa" (the debt lines, their
// check, then the sheet). Each step's read is a call of its own that only reads the database it
// is given and returns a value, so that it can run on another thread with a connection of its
// own; the validated presentation and what is shown from the values stay on the window's side.
class SolicitudWorkflow {
  public:
    explicit SolicitudWorkflow(SolicitudReports& reports) : reports_(reports) {}

    // The presentation check's row of nPresen, or none. Throws data::DbError.
    static std::optional<moratorium::CheckedPresentation> readPresentation(data::Database& db,
                                                                           int nPresen);
    // Validates the row read (or none) and says why it cannot be printed, then forgetting it, or
    // nothing. A value the rules cannot read throws common::RuntimeError and leaves the row
    // validated.
    std::optional<QString> checkPresentation(std::optional<moratorium::CheckedPresentation> read);
    void forgetPresentation() { presentation_.reset(); }
    // The validated presentation, or null.
    const moratorium::CheckedPresentation* presentation() const {
        return presentation_ ? &*presentation_ : nullptr;
    }

    // "&Imprimir": the presentation's down payment split over its debt lines. An empty down
    // payment throws common::RuntimeError::invalidUseOfNull(); the breakdown throws as
    // debt::CargoArrayLineas does.
    static ApplicationForm readApplicationForm(data::Database& db,
                                               const moratorium::CheckedPresentation& presentation);
    // Shows the form over owner; the report's failure throws.
    void showApplicationForm(const ApplicationForm& form, QWidget* owner);

    // "Planilla Determinativa": the presentation's debt lines. Throws data::DbError.
    static DeterminationSheet readDeterminationSheet(
        data::Database& db, const moratorium::PresentationSheetRow& presentation);
    // Why the sheet cannot be printed, or shows it over owner and gives nothing; the report's
    // failure throws.
    std::optional<QString> showDeterminationSheet(const DeterminationSheet& sheet, QWidget* owner);

  private:
    SolicitudReports& reports_;
    std::optional<moratorium::CheckedPresentation> presentation_;
};

}  // namespace ley5127::application::core
