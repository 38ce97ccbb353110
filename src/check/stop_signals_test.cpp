// varmikon-check stopped by a signal in the middle of a replay: the replayed program is
// stopped, the temporary folders are removed, and the check ends with one line and the
// status of the signal.

#include "check/stop_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"
#include "process/child_process.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A copy of varmikon-check beside a stand-in for the program that notes its process id and
// then waits far longer than any test: a replay that is still running when the signal comes.
struct SlowReplay {
  TempFolder root;
  SlowReplay() {
    fs::create_directories(root.file("bin"));
    fs::create_directories(root.file("tmp"));
    fs::create_directories(root.file("class"));
    fs::copy_file(fs::path(VARMIKON_BINARY).parent_path() / "varmikon-check",
                  root.file("bin/varmikon-check"));
    root.write("bin/varmikon", "#!/bin/sh\necho $$ > " + root.file("child.pid.new") + " && mv " +
                                   root.file("child.pid.new") + " " + root.file("child.pid") +
                                   "\nexec sleep 300\n");
    fs::permissions(root.file("bin/varmikon"), fs::perms::owner_all);
    root.write("class/moscow.txt", exampleAnswers("moscow-brick-wall.txt"));
  }

  // Starts the check on the class folder, with its temporary folders under tmp/.
  pid_t start() const {
    ChildStart start;
    start.command = {root.file("bin/varmikon-check"), "--answers", root.file("class"), "--data",
                     VARMIKON_DATA_DIR};
    start.output = ChildStream::writeTo(root.file("stdout"));
    start.errors = ChildStream::writeTo(root.file("stderr"));
    start.environment = {"TMPDIR=" + root.file("tmp"), "LC_ALL=C.UTF-8"};
    return startChild(start);
  }

  // The process id of the stand-in once it runs; 0 if it does not start in time.
  pid_t replayedProgram() const {
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms)) {
      if (root.exists("child.pid")) return std::stoi(root.read("child.pid"));
    }
    return 0;
  }
};

// The exit status of a process, or -1 when it has not ended in time (it is killed then).
int endOf(pid_t pid) {
  for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(10ms)) {
    if (const std::optional<int> status = childEnded(pid)) return *status;
  }
  kill(pid, SIGKILL);
  waitForChild(pid);
  return -1;
}

bool isRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

struct StopCase {
  int signal;
  int status;
  const char* line;
};

const StopCase kStops[] = {
    {SIGINT, 130, "varmikon-check: проверка прервана (Ctrl-C); временные папки удалены\n"},
    {SIGTERM, 143, "varmikon-check: проверка остановлена (SIGTERM); временные папки удалены\n"},
    {SIGHUP, 129,
     "varmikon-check: терминал закрыт (SIGHUP); проверка прервана, временные папки удалены\n"},
};

TEST(ReplayStop, EachStopSignalLeavesNoFolderAndNoChildAndEndsWithItsStatus) {
  for (const StopCase& stop : kStops) {
    const SlowReplay replay;
    const pid_t check = replay.start();
    ASSERT_GT(check, 0);
    const pid_t child = replay.replayedProgram();
    ASSERT_GT(child, 0) << "the replay did not start";
    EXPECT_FALSE(fs::is_empty(replay.root.file("tmp")));
    kill(check, stop.signal);
    EXPECT_EQ(endOf(check), stop.status) << stop.signal;
    EXPECT_EQ(replay.root.read("stderr"), stop.line);
    EXPECT_EQ(replay.root.read("stdout"), "");
    EXPECT_TRUE(fs::is_empty(replay.root.file("tmp"))) << stop.signal;
    EXPECT_FALSE(isRunning(child)) << stop.signal;
    if (isRunning(child)) kill(child, SIGKILL);
  }
}

}  // namespace
}  // namespace varmikon
