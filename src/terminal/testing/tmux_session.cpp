/*
 * Drives a private tmux server by running the tmux client once per action and reading what it
 * prints. The constructor makes a working folder, starts a shell there and waits until the shell
 * has answered a line. Keys then go in through send-keys, and waitFor polls captures of the
 * window, since typing returns without waiting for the program. The socket name ties all calls of
 * one session to the same server.
 */
#include "terminal/testing/tmux_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "process/child_process.h"

namespace varmikon {
namespace {

// Runs a program and returns what it printed on standard output.
std::string runTool(const std::vector<std::string>& arguments) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  ChildStart start;
  start.command = arguments;
  start.lookUpOnPath = true;
  start.output = ChildStream::descriptor(out[1]);
  start.environment = {"TMUX"};  // a test run inside tmux still starts a server of its own
  pid_t child = -1;
  try {
    child = startChild(start);
  } catch (const std::runtime_error&) {
  }
  ::close(out[1]);
  // The pipe is drained before the child is waited for: a child blocked on a full pipe would never
  // exit. The read ends only once the write end is closed here too. A tool that could not start
  // yields empty text.
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(out[0]);
  if (child > 0) waitForChild(child);
  return text;
}

std::string withoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

bool TmuxSession::available() {
  ChildStart start;
  start.command = {"tmux", "-V"};
  start.lookUpOnPath = true;
  start.output = ChildStream::nullDevice();
  start.errors = ChildStream::nullDevice();
  try {
    return waitForChild(startChild(start)) == 0;
  } catch (const std::runtime_error&) {
    return false;
  }
}

TmuxSession::TmuxSession() {
  static std::atomic<int> sessions{0};
  // The process id separates test processes running at once, the counter separates sessions within
  // one process.
  socket_ = "varmikon-test-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
  std::string pattern = (std::filesystem::temp_directory_path() / "varmikon-tmux-XXXXXX").string();
  // mkdtemp fills in the X's in place. If it fails, no shell is started and started_ stays false.
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  tmux({"new-session", "-d", "-x", "80", "-y", "25", "-c", folder_, "-e", "LC_ALL=C.UTF-8",
        "-e", "ENV=", "/bin/sh"});
  // The line typed shows the word split by quotes; only the shell's answer shows it whole.
  socketPath_ = format("#{socket_path}");
  typeLine("echo 'shell'-ready");
  started_ = waitForText("shell-ready");
}

TmuxSession::~TmuxSession() {
  tmux({"kill-server"});
  if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  // The empty configuration file keeps the user's own tmux settings from changing the test.
  arguments.insert(arguments.begin(), {"tmux", "-L", socket_, "-f", "/dev/null"});
  return runTool(arguments);
}

void TmuxSession::typeLine(const std::string& line) {
  type(line);
  press("Enter");
}

// With -l a word such as Enter is typed as letters, and -- lets the text begin with a dash.
void TmuxSession::type(const std::string& text) { tmux({"send-keys", "-l", "--", text}); }

void TmuxSession::press(const std::string& key) { tmux({"send-keys", key}); }

void TmuxSession::resize(int rows, int columns) {
  tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::capture(bool withColours) const {
  if (withColours) return tmux({"capture-pane", "-p", "-e"});
  return tmux({"capture-pane", "-p"});
}

std::string TmuxSession::format(const std::string& format) const {
  return withoutLineEnd(tmux({"display-message", "-p", format}));
}

bool TmuxSession::waitFor(const std::function<bool(const std::string&)>& test,
                          std::chrono::milliseconds deadline) const {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    // Testing before looking at the clock gives even a zero deadline one try.
    if (test(capture())) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool TmuxSession::waitForText(const std::string& text) const {
  return waitFor([&](const std::string& screen) { return screen.find(text) != std::string::npos; });
}

std::string TmuxSession::terminalSettings() {
  // A new number for each call keeps a marker left on the screen by an earlier call from ending
  // this wait.
  const std::string name = "settings-" + std::to_string(++settingsTaken_);
  // The marker is echoed after stty has finished, so the file is complete by then. The quotes
  // around # keep the typed line itself from matching.
  typeLine("stty -a > " + name + "; echo '#'taken-" + name);
  if (!waitForText("#taken-" + name)) return "(stty never finished)";
  return readFile(name);
}

std::string TmuxSession::readFile(const std::string& name) const {
  std::ifstream file(folder_ + "/" + name);
  std::stringstream text;
  // A file that cannot be opened gives empty text.
  text << file.rdbuf();
  return text.str();
}

}  // namespace varmikon
