#pragma once

#include "ApplicationForm.h"
#include "DeterminationSheet.h"

class QWidget;

namespace ley5127::application::core {

// The two documents the application window prints. Each call builds its report afresh from the
// values it is handed, shows it in a modal preview over owner and returns when the user closes
// the preview; a failure throws (data::DbError, common::RuntimeError or another std::exception)
// and the window reports it.
class SolicitudReports {
  public:
    virtual ~SolicitudReports() = default;

    // The financing application form of the validated presentation.
    virtual void showApplicationForm(const ApplicationForm& form, QWidget* owner) = 0;

    // The determination sheet: the presentation's header values and its debt lines, at least
    // one.
    virtual void showDeterminationSheet(const DeterminationSheet& sheet, QWidget* owner) = 0;
};

}  // namespace ley5127::application::core
