#include "platform/base/process.h"

#include <gtest/gtest.h>

namespace VRK {
namespace {

TEST(RunProcess, GivesWhatTheProgramPrintedAndHowItEnded) {
    // No shell comes between: the spaces and the quote reach the program as they are.
    const ProcessOutput echoed = RunProcess({"/bin/echo", "two words", "'quoted'"});
    EXPECT_EQ(echoed.exitCode, 0);
    EXPECT_EQ(echoed.standardOutput, "two words 'quoted'\n");

    EXPECT_EQ(RunProcess({"/bin/sh", "-c", "exit 3"}).exitCode, 3);
    EXPECT_EQ(RunProcess({"/bin/sh", "-c", "kill -9 $$"}).exitCode, 128 + 9);
    EXPECT_EQ(RunProcess({"echo", "found on the path"}).standardOutput, "found on the path\n");
    EXPECT_THROW(RunProcess({"/no/such/program"}), std::system_error);
}

} // namespace
} // namespace VRK
