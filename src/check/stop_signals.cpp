#include "check/stop_signals.h"

#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>

namespace varmikon {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Shared with the handler: lock-free atomics are safe to touch there.
std::atomic<int> noted{0};
std::atomic<pid_t> watchedChild{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

struct sigaction before[std::size(kStopSignals)];
bool installed[std::size(kStopSignals)];

extern "C" void noteStop(int signal) {
  const int savedErrno = errno;
  int none = 0;
  noted.compare_exchange_strong(none, signal);
  if (const pid_t child = watchedChild.load(); child > 0) ::kill(child, SIGKILL);
  errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
  noted.store(0);
  struct sigaction action {};
  action.sa_handler = noteStop;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  for (size_t i = 0; i < std::size(kStopSignals); ++i) {
    installed[i] = false;
    if (::sigaction(kStopSignals[i], nullptr, &before[i]) != 0) continue;
    if (before[i].sa_handler == SIG_IGN) continue;
    installed[i] = ::sigaction(kStopSignals[i], &action, nullptr) == 0;
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(kStopSignals); ++i) {
    if (installed[i]) ::sigaction(kStopSignals[i], &before[i], nullptr);
  }
}

int stopSignal() { return noted.load(); }

int waitStoppable(pid_t child) {
  watchedChild.store(child);
  // A stop noted before the child was watched.
  if (noted.load() != 0) ::kill(child, SIGKILL);
  // Waits for the end without reaping, so that the pid stays the child's until it is no
  // longer watched.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 &&
         errno == EINTR) {
  }
  watchedChild.store(0);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace varmikon
