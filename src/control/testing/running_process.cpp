#include "control/testing/running_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <thread>

namespace varmikon {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

bool waitUntil(const std::function<bool()>& test, std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  while (!test()) {
    if (Clock::now() > end) return test();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

RunningProcess::RunningProcess(const std::vector<std::string>& command, const std::string& folder,
                               Output output) {
  // A write into the input of a process that has ended must not end the test.
  signal(SIGPIPE, SIG_IGN);
  int inputPipe[2];
  int outputPipe[2] = {-1, -1};
  if (pipe2(inputPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (output == Output::ToPipe && pipe2(outputPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const std::string out = streams_.file("stdout");
  const std::string err = streams_.file("stderr");
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int outputFd = output == Output::ToPipe
                             ? outputPipe[1]
                             : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outputFd < 0 || errors < 0) _exit(126);
    dup2(inputPipe[0], STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    signal(SIGPIPE, SIG_DFL);
    setenv("LC_ALL", "C.UTF-8", 1);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  ::close(inputPipe[0]);
  input_ = inputPipe[1];
  if (output == Output::ToPipe) {
    ::close(outputPipe[1]);
    output_ = outputPipe[0];
  }
}

RunningProcess::~RunningProcess() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) ::close(input_);
  if (output_ >= 0) ::close(output_);
}

void RunningProcess::write(const std::string& text) {
  size_t done = 0;
  while (input_ >= 0 && done < text.size()) {
    const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void RunningProcess::closeInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

std::string RunningProcess::readOutput(size_t count, bool thenClose,
                                       std::chrono::milliseconds deadline) {
  std::string text;
  const auto end = Clock::now() + deadline;
  while (output_ >= 0 && text.size() < count && Clock::now() < end) {
    pollfd wait{output_, POLLIN, 0};
    if (poll(&wait, 1, 50) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(output_, buffer, std::min(sizeof buffer, count - text.size()));
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  if (thenClose && output_ >= 0) {
    ::close(output_);
    output_ = -1;
  }
  return text;
}

ProcessResult RunningProcess::wait(std::chrono::milliseconds deadline) {
  ProcessResult result;
  int status = 0;
  const bool ended = waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, deadline);
  if (!ended) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  } else {
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  ended_ = true;
  result.output = streams_.read("stdout");
  result.errors = streams_.read("stderr");
  return result;
}

}  // namespace varmikon
