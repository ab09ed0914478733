// The process made non-dumpable, as the run and lza-config make themselves
// at their start, and the run's standard descriptors opened where it was
// started without them.
#include "base/Prozess.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ProzessTest, NichtAuslesbarMakesTheProcessNonDumpable)
{
    int vorher = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    EXPECT_EQ(Prozess_NichtAuslesbar(), 0);
    EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    // The test process dumps again, as it did.
    ::prctl(PR_SET_DUMPABLE, vorher, 0, 0, 0);
}

// A process started with standard input and error closed gets /dev/null on
// both, so that the next file it opens does not take descriptor 2; an open
// standard output stays what it was.
TEST(ProzessTest, StandardKanaeleOeffnenFillsClosedDescriptorsWithDevNull)
{
    struct stat null;
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        struct stat aus, vorher;
        if (::fstat(1, &vorher) != 0)
            ::_exit(10);
        ::close(0);
        ::close(2);
        if (Prozess_StandardKanaeleOeffnen() != 0)
            ::_exit(11);
        for (int fd : {0, 2}) {
            struct stat st;
            if (::fstat(fd, &st) != 0 || st.st_rdev != null.st_rdev || !S_ISCHR(st.st_mode))
                ::_exit(12 + fd);
        }
        if (::fstat(1, &aus) != 0 || aus.st_ino != vorher.st_ino || aus.st_dev != vorher.st_dev)
            ::_exit(15);
        int naechste = ::open("/dev/null", O_RDONLY);
        ::_exit(naechste > 2 ? 0 : 16);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
