#pragma once
// Starting a child process, written once for everything that starts one: the command of a
// pause, the class replay of the teacher's check and the tests. Everything the child needs
// is made before the fork, so that the child only switches its streams, folder, signals and
// user and starts the program (calls that are safe between fork and exec).

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace varmikon {

// One standard stream of the child.
struct ChildStream {
  enum class Kind { Inherited, NullDevice, Descriptor, ReadFile, WriteFile };

  static ChildStream inherited() { return {}; }
  static ChildStream nullDevice() { return {Kind::NullDevice, -1, ""}; }
  // A descriptor of the parent's, which the child takes as the stream.
  static ChildStream descriptor(int fd) { return {Kind::Descriptor, fd, ""}; }
  // A file the child opens: to read, or to write afresh (created with mode 0600).
  static ChildStream readFrom(std::string path) { return {Kind::ReadFile, -1, std::move(path)}; }
  static ChildStream writeTo(std::string path) { return {Kind::WriteFile, -1, std::move(path)}; }

  Kind kind = Kind::Inherited;
  int fd = -1;
  std::string path;
};

struct ChildStart {
  // The arguments, the program's name first. It names the file to start, directly or, when
  // lookUpOnPath and it has no slash, found on PATH; `program` names another file instead.
  std::vector<std::string> command;
  std::string program;
  bool lookUpOnPath = false;
  // The working folder; empty for the parent's.
  std::string folder;
  ChildStream input, output, errors;
  // Changes to the parent's environment: "NAME=value" sets a variable, "NAME" removes it.
  std::vector<std::string> environment;
  // SIGINT, SIGQUIT and SIGPIPE back to their default actions, whatever the parent does
  // with them: for a command of the user's, which Ctrl-C must stop and a pipeline needs.
  bool defaultSignals = false;
  // Run as this user and group id, with no supplementary groups; -1 keeps the parent's.
  int asUser = -1;
};

// The exit status of a child that could not set up its streams, folder or user, and of one
// whose program could not be started.
inline constexpr int kChildSetupFailed = 126;
inline constexpr int kChildNotStarted = 127;

// Starts the child and returns its process id; throws std::runtime_error when the system
// cannot fork.
pid_t startChild(const ChildStart& start);

// Waits for the child to end, through interruptions; its exit status, or 128 + the signal
// that ended it.
int waitForChild(pid_t child);
// The same without waiting: nothing while the child still runs.
std::optional<int> childEnded(pid_t child);

}  // namespace varmikon
