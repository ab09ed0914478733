// Waiting for a lock on a file that another process may hold.
//
// The program takes three such locks: the writer's lock on the message log,
// the turn of a run on the folder of its configuration, and the session lock
// on an SQLite database file; SQLite's own lock on its file is the fourth
// kind, when a connect switches the file to WAL. Each tries at once and, while
// another holds the lock, again after a pause, within a bound or without one.
#pragma once

#include <chrono>
#include <cstdint>

namespace sql {

inline constexpr int32_t kOhneGrenze = -1;

// Sleeps ms milliseconds, also when a signal interrupts the sleep.
void Sperre_Pause(int32_t ms);

// Runs versuch() until it returns true (it got its lock, or failed for
// another reason than the lock being held), pausing schrittMs between two
// tries and giving up once grenzeMs have passed since the first
// (kOhneGrenze: never). Returns whether versuch got to an end.
template <class Versuch>
bool Sperre_Warten(int32_t grenzeMs, int32_t schrittMs, Versuch versuch)
{
    auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(grenzeMs > 0 ? grenzeMs : 0);
    for (;;) {
        if (versuch())
            return true;
        if (grenzeMs != kOhneGrenze && std::chrono::steady_clock::now() >= ende)
            return false;
        Sperre_Pause(schrittMs);
    }
}

// Takes an exclusive flock on the open file fd, waiting as Sperre_Warten
// does while another descriptor holds it. With no bound and a pause of 0 the
// system itself wakes the waiter as soon as the lock is free. Returns 0,
// EWOULDBLOCK when the bound passed, or the errno of another failure.
int Datei_Sperren(int fd, int32_t grenzeMs, int32_t schrittMs);

}  // namespace sql
