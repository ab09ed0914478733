#include "base/Prozess.h"

#include <sys/prctl.h>

#include <cerrno>

int Prozess_NichtAuslesbar()
{
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 ? 0 : errno;
}
