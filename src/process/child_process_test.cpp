#include "process/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// Starts a shell script as a child and returns its exit status.
int runScript(ChildStart start, const std::string& script) {
  start.command = {"sh", "-c", script};
  start.lookUpOnPath = true;
  return waitForChild(startChild(start));
}

TEST(ChildProcess, StreamsFolderAndEnvironmentAreTheStartsOwn) {
  TempFolder folder;
  folder.write("input", "typed\n");
  ChildStart start;
  start.folder = folder.path();
  start.input = ChildStream::readFrom(folder.file("input"));
  start.output = ChildStream::writeTo(folder.file("output"));
  start.errors = ChildStream::writeTo(folder.file("errors"));
  setenv("VARMIKON_TEST_REMOVED", "there", 1);
  start.environment = {"VARMIKON_TEST_SET=set", "VARMIKON_TEST_REMOVED"};
  const int status = runScript(start,
                               "read line; echo \"$line $(pwd -P) $VARMIKON_TEST_SET "
                               "${VARMIKON_TEST_REMOVED-removed}\"; echo oops >&2; exit 3");
  unsetenv("VARMIKON_TEST_REMOVED");
  EXPECT_EQ(status, 3);
  const std::string realFolder = std::filesystem::canonical(folder.path()).string();
  EXPECT_EQ(folder.read("output"), "typed " + realFolder + " set removed\n");
  EXPECT_EQ(folder.read("errors"), "oops\n");
}

TEST(ChildProcess, ADescriptorOrTheNullDeviceAsAStream) {
  int pipeEnds[2];
  ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
  ChildStart start;
  start.input = ChildStream::nullDevice();
  start.output = ChildStream::descriptor(pipeEnds[1]);
  EXPECT_EQ(runScript(start, "cat; echo end"), 0);
  ::close(pipeEnds[1]);
  char buffer[16] = {};
  EXPECT_EQ(::read(pipeEnds[0], buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer), "end\n");
  ::close(pipeEnds[0]);
}

TEST(ChildProcess, AProgramThatCannotStartOrASignalHasItsStatus) {
  ChildStart missing;
  missing.command = {"varmikon-no-such-program"};
  missing.lookUpOnPath = true;
  EXPECT_EQ(waitForChild(startChild(missing)), kChildNotStarted);
  // Without the lookup a name without a slash is no file here.
  ChildStart direct;
  direct.command = {"sh", "-c", "exit 0"};
  EXPECT_EQ(waitForChild(startChild(direct)), kChildNotStarted);
  ChildStart elsewhere;
  elsewhere.folder = "/varmikon-no-such-folder";
  EXPECT_EQ(runScript(elsewhere, "exit 0"), kChildSetupFailed);
  EXPECT_EQ(runScript({}, "kill -TERM $$"), 128 + SIGTERM);
}

TEST(ChildProcess, DefaultSignalsUndoWhatTheParentIgnores) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction old {};
  sigaction(SIGPIPE, &ignore, &old);
  ChildStart start;
  EXPECT_EQ(runScript(start, "kill -PIPE $$; exit 5"), 5);
  start.defaultSignals = true;
  EXPECT_EQ(runScript(start, "kill -PIPE $$; exit 5"), 128 + SIGPIPE);
  sigaction(SIGPIPE, &old, nullptr);
}

TEST(ChildProcess, AChildStillRunningHasNotEnded) {
  ChildStart start;
  start.command = {"sh", "-c", "read line"};
  start.program = "/bin/sh";
  int pipeEnds[2];
  ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
  start.input = ChildStream::descriptor(pipeEnds[0]);
  const pid_t child = startChild(start);
  ::close(pipeEnds[0]);
  EXPECT_EQ(childEnded(child), std::nullopt);
  ::close(pipeEnds[1]);
  EXPECT_EQ(waitForChild(child), 1);  // read fails at the end of its input
}

}  // namespace
}  // namespace varmikon
