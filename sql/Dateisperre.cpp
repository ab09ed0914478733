/*
 * Implements the pause that survives signals and the exclusive flock, which either blocks in the
 * kernel or retries non-blocking tries after pauses.
 */
#include "sql/Dateisperre.h"

#include <sys/file.h>

#include <cerrno>
#include <ctime>

namespace sql {

void Sperre_Pause(int32_t ms)
{
    struct timespec t = {ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    // nanosleep stores the unslept rest in t, so an interrupted sleep resumes for only what
    // remains.
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

int Datei_Sperren(int fd, int32_t grenzeMs, int32_t schrittMs)
{
    if (grenzeMs == kOhneGrenze && schrittMs == 0) {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR)
                return errno;
        }
        return 0;
    }
    int fehler = 0;
    bool fertig = Sperre_Warten(grenzeMs, schrittMs, [&] {
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                fehler = 0;
                return true;
            }
            if (errno != EINTR)
                break;
        }
        fehler = errno;
        // Only EWOULDBLOCK keeps the wait going; any other errno ends it and is returned.
        return fehler != EWOULDBLOCK;
    });
    return fertig ? fehler : EWOULDBLOCK;
}

}  // namespace sql
