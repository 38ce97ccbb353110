#include "terminal/shell_command.h"

#include <gtest/gtest.h>

#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

TEST(ShellCommand, RunsTheLineAndWaitsForIt) {
  TempFolder folder;
  runShellCommand("sleep 0.1; echo done > '" + folder.file("mark") + "'", true);
  EXPECT_EQ(folder.read("mark"), "done\n");
}

TEST(ShellCommand, InterruptWhileTheCommandRunsLeavesTheProgramRunning) {
  TempFolder folder;
  // The command sends Ctrl-C's signal to this process; without it being held off, the test
  // process itself would end here.
  runShellCommand("kill -INT $PPID; kill -QUIT $PPID; echo on > '" + folder.file("mark") + "'",
                  true);
  EXPECT_EQ(folder.read("mark"), "on\n");
}

// A command that fails or cannot be found returns like any other, and the next one runs.
TEST(ShellCommand, AFailingCommandIsNoFailureOfTheRun) {
  TempFolder folder;
  EXPECT_NO_THROW(runShellCommand("exit 3", true));
  EXPECT_NO_THROW(runShellCommand("no-such-command-here 2>/dev/null", true));
  runShellCommand("echo on > '" + folder.file("mark") + "'", true);
  EXPECT_EQ(folder.read("mark"), "on\n");
}

TEST(ShellCommand, CommandReadsNothingFromPipedAnswers) {
  TempFolder folder;
  runShellCommand("cat > '" + folder.file("read") + "'", true);
  EXPECT_EQ(folder.read("read"), "");
}

}  // namespace
}  // namespace varmikon
