/*
 * Runs a pseudo-terminal pair whose user side is read by a background thread into output_, while
 * the test types into that same side. The mutex guards output_ and the two flags, and changed_
 * wakes whoever waits for text. Typist threads depend on the reader, so they are joined before it
 * is stopped, and the descriptor is closed last.
 */
#include "terminal/testing/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace varmikon {

PseudoTerminal::PseudoTerminal(int rows, int columns) {
  userSide_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (userSide_ < 0 || grantpt(userSide_) != 0 || unlockpt(userSide_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  path_ = ptsname(userSide_);
  programSide_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (programSide_ < 0) throw std::runtime_error("cannot open " + path_);
  resize(rows, columns);
  reader_ = std::thread([this] { readUserSide(); });
}

PseudoTerminal::~PseudoTerminal() {
  for (std::thread& typist : typists_) typist.join();
  stopReading();
  if (userSide_ >= 0) ::close(userSide_);
  ::close(programSide_);
}

void PseudoTerminal::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(programSide_, TIOCSWINSZ, &size);
}

void PseudoTerminal::type(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t written = ::write(userSide_, keys.data(), keys.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    keys.remove_prefix(static_cast<size_t>(written));
  }
}

void PseudoTerminal::hangUp() {
  for (std::thread& typist : typists_) typist.join();
  // Cleared so that the destructor does not join the same threads again.
  typists_.clear();
  stopReading();
  ::close(userSide_);
  // Marks the descriptor as closed, so the destructor does not close it twice.
  userSide_ = -1;
}

std::string PseudoTerminal::output() const {
  std::lock_guard lock(mutex_);
  return output_;
}

// Output passes through in order, so once the mark arrives everything written before it has been
// read too. The mark is then cut out of the collected output.
void PseudoTerminal::settle() {
  static constexpr std::string_view kMark = "<settled>";
  const size_t from = output().size();
  const ssize_t written = ::write(programSide_, kMark.data(), kMark.size());
  if (written != static_cast<ssize_t>(kMark.size()) || !waitForOutput(kMark, from)) return;
  std::lock_guard lock(mutex_);
  output_.erase(output_.find(kMark, from), kMark.size());
}

bool PseudoTerminal::waitForOutput(std::string_view text, size_t from,
                                   std::chrono::milliseconds deadline) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, deadline, [&] {
    return output_.size() >= from && output_.find(text, from) != std::string::npos;
  });
}

void PseudoTerminal::typeWhenShown(std::string text, std::string keys) {
  // Taken before the thread starts, so text shown while it is starting still counts, but earlier
  // output does not.
  const size_t from = output().size();
  typists_.emplace_back([this, text = std::move(text), keys = std::move(keys), from] {
    if (waitForOutput(text, from)) {
      type(keys);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      missed_ = true;
    }
    // When the text never came, a lone Enter is typed so that a program waiting for input can go
    // on.
    type("\r");
  });
}

bool PseudoTerminal::missedAShownText() const {
  std::lock_guard lock(mutex_);
  return missed_;
}

void PseudoTerminal::readUserSide() {
  char buffer[4096];
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd wait{userSide_, POLLIN, 0};
    // The 20 ms limit brings the loop back to check stopping_ even when nothing is written.
    if (poll(&wait, 1, 20) <= 0 || !(wait.revents & POLLIN)) continue;
    const ssize_t count = ::read(userSide_, buffer, sizeof buffer);
    if (count <= 0) continue;
    // The lock is taken only after the read, so waiting for bytes never blocks the other threads.
    std::lock_guard lock(mutex_);
    output_.append(buffer, static_cast<size_t>(count));
    changed_.notify_all();
  }
}

void PseudoTerminal::stopReading() {
  if (!reader_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  reader_.join();
}

}  // namespace varmikon
