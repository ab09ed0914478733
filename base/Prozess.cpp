// Non-dumpable through prctl: no core file, no ptrace and no /proc/PID/mem
// for processes of other users.
#include "base/Prozess.h"

#include <sys/prctl.h>

#include <cerrno>

int Prozess_NichtAuslesbar()
{
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 ? 0 : errno;
}
