#include "SchedulerLifetime.h"

#include <QProcess>

#if defined(__linux__)
#include <sys/prctl.h>

#include <csignal>
#endif

namespace ley5127::testing {

void endWithParent([[maybe_unused]] QProcess& process) {
#if defined(__linux__)
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
}

}  // namespace ley5127::testing
