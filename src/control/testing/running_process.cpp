#include "control/testing/running_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <optional>
#include <thread>

#include "process/child_process.h"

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
  ::signal(SIGPIPE, SIG_IGN);
  int inputPipe[2];
  int outputPipe[2] = {-1, -1};
  if (pipe2(inputPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (output == Output::ToPipe && pipe2(outputPipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  ChildStart start;
  start.command = command;
  start.lookUpOnPath = true;
  start.folder = folder;
  start.input = ChildStream::descriptor(inputPipe[0]);
  start.output = output == Output::ToPipe ? ChildStream::descriptor(outputPipe[1])
                                          : ChildStream::writeTo(streams_.file("stdout"));
  start.errors = ChildStream::writeTo(streams_.file("stderr"));
  start.environment = {"LC_ALL=C.UTF-8"};
  start.defaultSignals = true;
  pid_ = startChild(start);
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
    waitForChild(pid_);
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

void RunningProcess::signal(int number) {
  if (!ended_ && pid_ > 0) ::kill(pid_, number);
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
  std::optional<int> status;
  if (!waitUntil([&] { return (status = childEnded(pid_)).has_value(); }, deadline)) {
    kill(pid_, SIGKILL);
    waitForChild(pid_);
  } else {
    result.status = *status;
  }
  ended_ = true;
  result.output = streams_.read("stdout");
  result.errors = streams_.read("stderr");
  return result;
}

}  // namespace varmikon
