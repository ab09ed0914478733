// Non-dumpable through prctl: no core file, no ptrace and no /proc/PID/mem
// for processes of other users.
#include "base/Prozess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>

int Prozess_NichtAuslesbar()
{
    return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 ? 0 : errno;
}

int Prozess_StandardKanaeleOeffnen()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is this one.
        int neu = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (neu < 0)
            return errno;
        if (neu != fd) {
            ::close(neu);
            return EBADF;
        }
    }
    return 0;
}

int Prozess_DateigrenzeMelden()
{
    return ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ? errno : 0;
}
