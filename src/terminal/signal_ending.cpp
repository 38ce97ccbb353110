#include "terminal/signal_ending.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "failure/failure_lines.h"
#include "terminal/terminal_mode.h"

namespace varmikon {
namespace {

struct EndingSignal {
  int number;
  std::string (*line)();  // in code page 866, from the program's error lines
};

constexpr std::array<EndingSignal, 8> kEndingSignals = {{
    {SIGINT, failure_lines::interrupted},
    {SIGTERM, failure_lines::terminated},
    {SIGHUP, failure_lines::terminalClosed},
    {SIGQUIT, [] { return failure_lines::endedBySignal("SIGQUIT"); }},
    {SIGUSR1, [] { return failure_lines::endedBySignal("SIGUSR1"); }},
    {SIGUSR2, [] { return failure_lines::endedBySignal("SIGUSR2"); }},
    {SIGALRM, [] { return failure_lines::endedBySignal("SIGALRM"); }},
    {SIGPIPE, [] { return failure_lines::endedBySignal("SIGPIPE"); }},
}};

// The lines in the terminal's encoding, each ending in a line feed, ready before any
// handler can run.
constexpr size_t kLineSize = 160;
char gLines[kEndingSignals.size()][kLineSize];
size_t gLineLengths[kEndingSignals.size()];
volatile sig_atomic_t gFullScreen = 0;
// Set while the program is stopped after leaving the full screen for SIGTSTP.
volatile sig_atomic_t gSuspended = 0;

void writeLine(size_t which) {
  const char* bytes = gLines[which];
  size_t size = gLineLengths[which];
  while (size > 0) {
    const ssize_t written = ::write(STDERR_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void endOnSignal(int signal) {
  if (gFullScreen) TerminalMode::leaveFromSignal();
  for (size_t k = 0; k < kEndingSignals.size(); ++k) {
    if (kEndingSignals[k].number == signal) writeLine(k);
  }
  _exit(1);
}

void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // Another signal must not break into a handler halfway through giving the terminal back.
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void stopOnSignal(int) {
  const int savedErrno = errno;
  if (TerminalMode::leaveFromSignal()) gSuspended = 1;
  // Stop as the default action would, and go on from here when continued.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  sigaction(SIGTSTP, &defaults, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  install(SIGTSTP, stopOnSignal);
  // Continued, the program finds SIGCONT pending here, blocked while this handler runs. A
  // job that no shell could continue (its process group orphaned) was not stopped at all:
  // it takes the full screen back at once and has it drawn again.
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  if (gSuspended && !sigismember(&pending, SIGCONT) && TerminalMode::enterFromSignal()) {
    gSuspended = 0;
    raise(SIGWINCH);
  }
  errno = savedErrno;
}

// Back in the full screen after a stop, once in the foreground (continued in the
// background, it waits for fg and its SIGCONT); the resize watch's handler then has the
// whole screen drawn again, as after a resize.
void continueOnSignal(int) {
  const int savedErrno = errno;
  if (gSuspended && TerminalMode::enterFromSignal()) gSuspended = 0;
  if (!gSuspended) raise(SIGWINCH);
  errno = savedErrno;
}

bool inheritedIgnored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

std::string signalEndingLine(int signal) {
  for (const auto& ending : kEndingSignals) {
    if (ending.number == signal) return ending.line();
  }
  return {};
}

void installSignalEnding(SignalBackEnd backEnd, const TerminalCodec& codec) {
  gFullScreen = backEnd == SignalBackEnd::FullScreen;
  for (size_t k = 0; k < kEndingSignals.size(); ++k) {
    const std::string line = codec.messageToTerminal(kEndingSignals[k].line()) + "\n";
    gLineLengths[k] = std::min(line.size(), kLineSize);
    std::memcpy(gLines[k], line.data(), gLineLengths[k]);
  }
  for (const auto& ending : kEndingSignals) {
    if (inheritedIgnored(ending.number)) continue;
    if (ending.number == SIGPIPE && backEnd == SignalBackEnd::Piped) {
      signal(SIGPIPE, SIG_IGN);
      continue;
    }
    install(ending.number, endOnSignal);
  }
  if (backEnd == SignalBackEnd::FullScreen && !inheritedIgnored(SIGTSTP)) {
    install(SIGTSTP, stopOnSignal);
    install(SIGCONT, continueOnSignal);
  }
}

}  // namespace varmikon
