// The wait for a file lock that another descriptor holds: within a bound, or
// as long as it takes, trying again after a pause or woken by the system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "sql/Dateisperre.h"
#include "support/TestOrdner.h"

namespace {

TEST(Dateisperre, WaitsWithinItsBoundOrUntilTheLockIsFree)
{
    const std::string ordner = TestOrdner_Anlegen("lza-dateisperre");
    ASSERT_NE(ordner, "");
    const std::string pfad = ordner + "/sperre";
    int halter = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int wartend = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(halter, 0);
    ASSERT_GE(wartend, 0);
    // flock locks belong to the open file description, so the two separate opens conflict even
    // inside one process. The holder locks first, so every later wait starts blocked.
    ASSERT_EQ(::flock(halter, LOCK_EX), 0);

    auto beginn = std::chrono::steady_clock::now();
    // The lock is never freed here, so a 200 ms bound with 10 ms steps must end with EWOULDBLOCK,
    // and not before the bound has passed.
    EXPECT_EQ(sql::Datei_Sperren(wartend, 200, 10), EWOULDBLOCK);
    EXPECT_GE(std::chrono::steady_clock::now() - beginn, std::chrono::milliseconds(200));

    const struct {
        int32_t grenzeMs, schrittMs;
    } faelle[] = {{5000, 10}, {sql::kOhneGrenze, 333}, {sql::kOhneGrenze, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.grenzeMs) + " / " + std::to_string(f.schrittMs));
        std::thread freigabe([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::flock(halter, LOCK_UN);
        });
        EXPECT_EQ(sql::Datei_Sperren(wartend, f.grenzeMs, f.schrittMs), 0);
        freigabe.join();
        // The holder's non-blocking try fails only if the waiter returned holding the lock.
        EXPECT_EQ(::flock(halter, LOCK_EX | LOCK_NB), -1) << "the waiter holds it now";
        ::flock(wartend, LOCK_UN);
        // The holder takes the lock again, so the next case also starts blocked.
        ASSERT_EQ(::flock(halter, LOCK_EX), 0);
    }
    // An invalid descriptor gives EBADF rather than a wait.
    EXPECT_EQ(sql::Datei_Sperren(-1, 100, 10), EBADF);
    ::close(wartend);
    ::close(halter);
}

}  // namespace
