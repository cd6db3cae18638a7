#pragma once

#include <functional>

namespace ley5127::report::preview {
class ReportPreview;
}

namespace ley5127::application {
class frmSolicitud;
}

namespace ley5127::reads {
class BackgroundReads;
}

// Drives the application window as the clerk does, for the tests of its print commands.
namespace ley5127::application::testing {

// Shows the window and waits until it is the active one, so that focus changes reach it.
bool showActive(frmSolicitud& window);

// Types the presentation number into the number field of the active window and leaves it,
// which runs the check; waits for the window's reads (`reads`) to end.
void checkPresentation(frmSolicitud& window, const reads::BackgroundReads& reads, int nPresen);

// Presses the button and hands the report preview it opens, once its read ended, to look, then
// closes the preview. Returns whether a preview opened.
bool pressAndLookAtPreview(frmSolicitud& window, const reads::BackgroundReads& reads,
                           const char* button,
                           const std::function<void(report::preview::ReportPreview&)>& look);

}  // namespace ley5127::application::testing
