#include "process/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace varmikon {
namespace {

std::string variableName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The parent's environment with the start's changes made.
std::vector<std::string> childEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = variableName(*entry);
    bool changed = false;
    for (const std::string& change : changes) changed = changed || variableName(change) == name;
    if (!changed) environment.emplace_back(*entry);
  }
  for (const std::string& change : changes) {
    if (change.find('=') != std::string::npos) environment.push_back(change);
  }
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

bool executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The file a command names: itself when it has a slash, else the first of that name on PATH.
std::string programFile(const ChildStart& start) {
  const std::string name = start.program.empty() ? start.command.at(0) : start.program;
  if (!start.lookUpOnPath || name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  for (size_t at = 0; at <= folders.size();) {
    const size_t end = std::min(folders.find(':', at), folders.size());
    const std::string folder = end == at ? "." : folders.substr(at, end - at);
    if (executable(folder + "/" + name)) return folder + "/" + name;
    at = end + 1;
  }
  return name;  // not found: the start fails, as it would in a shell
}

// In the child: the stream in place at `target`; false when it cannot be.
bool takeStream(const ChildStream& stream, int target) {
  int fd = -1;
  switch (stream.kind) {
    case ChildStream::Kind::Inherited:
      return true;
    case ChildStream::Kind::NullDevice:
      fd = ::open("/dev/null", target == STDIN_FILENO ? O_RDONLY : O_WRONLY);
      break;
    case ChildStream::Kind::Descriptor:
      fd = stream.fd;
      break;
    case ChildStream::Kind::ReadFile:
      fd = ::open(stream.path.c_str(), O_RDONLY);
      break;
    case ChildStream::Kind::WriteFile:
      fd = ::open(stream.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
  }
  return fd >= 0 && (fd == target || ::dup2(fd, target) == target);
}

[[noreturn]] void runChild(const ChildStart& start, const std::string& program,
                           char* const* argv, char* const* envp) {
  if (!start.folder.empty() && ::chdir(start.folder.c_str()) != 0) _exit(kChildSetupFailed);
  if (!takeStream(start.input, STDIN_FILENO) || !takeStream(start.output, STDOUT_FILENO) ||
      !takeStream(start.errors, STDERR_FILENO)) {
    _exit(kChildSetupFailed);
  }
  if (start.defaultSignals) {
    for (const int signal : {SIGINT, SIGQUIT, SIGPIPE}) ::signal(signal, SIG_DFL);
  }
  if (start.asUser >= 0) {
    const auto id = static_cast<uid_t>(start.asUser);
    if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) {
      _exit(kChildSetupFailed);
    }
  }
  ::execve(program.c_str(), argv, envp);
  _exit(kChildNotStarted);
}

int statusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

pid_t startChild(const ChildStart& start) {
  std::vector<std::string> arguments = start.command;
  std::vector<std::string> environment = childEnvironment(start.environment);
  const std::vector<char*> argv = pointersTo(arguments);
  const std::vector<char*> envp = pointersTo(environment);
  const std::string program = programFile(start);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (child == 0) runChild(start, program, argv.data(), envp.data());
  return child;
}

int waitForChild(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return statusOf(status);
}

std::optional<int> childEnded(pid_t child) {
  int status = 0;
  const pid_t ended = ::waitpid(child, &status, WNOHANG);
  if (ended == child) return statusOf(status);
  if (ended < 0 && errno != EINTR) return -1;
  return std::nullopt;
}

}  // namespace varmikon
