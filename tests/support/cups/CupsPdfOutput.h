#pragma once

#include <QString>
#include <chrono>

namespace ley5127::testing {

// Where the cups-pdf backend puts what the current user prints on a queue: the "Out" folder of
// its configuration (cups-pdf-<queue>.conf when there is one, else cups-pdf.conf), with ${HOME}
// and ${USER} filled in.
QString cupsPdfOutputFolder(const QString& queueName);

// The PDF file cups-pdf wrote for the job of that title (it names the file after the title; use
// a title of letters and digits only). Waits for it to appear; throws std::runtime_error when it
// does not in time.
QString waitForPrintedFile(const QString& folder, const QString& jobTitle,
                           std::chrono::milliseconds timeout);

}  // namespace ley5127::testing
