#pragma once

namespace ley5127::report {

// Registers the layouts and pictures built into the program (":/reports/..."); the library is
// static, so its resources must be registered by a call. Idempotent.
void initReportResources();

}  // namespace ley5127::report
