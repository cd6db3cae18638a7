/*
 * Reduces each report it is handed to a Print, runs the whileShown hook, stores the print and only
 * then throws if fail is set. A print that fails is therefore still found in prints.
 */
#include "RecordingReports.h"

#include "common/RuntimeError.h"

namespace ley5127::application::testing {

void RecordingReports::showApplicationForm(const core::ApplicationForm& form, QWidget* owner) {
    record({QStringLiteral("application"), form.presentation.row.nPresen.toInt(), form.vDeudTotal,
            form.dAnticipo, form.lineas, 0},
           owner);
}

void RecordingReports::showDeterminationSheet(const core::DeterminationSheet& sheet,
                                              QWidget* owner) {
    // A sheet carries no total, down payment or split, so those fields stay empty and its row
    // count is kept.
    record({QStringLiteral("sheet"),
            sheet.presentation.nPresen.toInt(),
            {},
            0,
            {},
            sheet.rsPlanilla.rowCount()},
           owner);
}

void RecordingReports::record(const Print& print, QWidget* owner) {
    if (whileShown) {
        whileShown(owner);
    }
    prints << print;
    if (fail) {
        throw common::RuntimeError(482, QStringLiteral("Error de impresora"));
    }
}

}  // namespace ley5127::application::testing
