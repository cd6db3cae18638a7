#pragma once

class QProcess;

namespace ley5127::testing {

// Asks the system to end the process when the test process that started it dies, so that a
// crashed test leaves no scheduler behind. Where the system offers no such request this does
// nothing, and the owner's destructor remains the only stop.
void endWithParent(QProcess& process);

}  // namespace ley5127::testing
