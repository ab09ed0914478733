// The process made non-dumpable, as the run and lza-config make themselves
// at their start.
#include "base/Prozess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

TEST(ProzessTest, NichtAuslesbarMakesTheProcessNonDumpable)
{
    int vorher = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    EXPECT_EQ(Prozess_NichtAuslesbar(), 0);
    EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    // The test process dumps again, as it did.
    ::prctl(PR_SET_DUMPABLE, vorher, 0, 0, 0);
}
