#include "terminal/signal_ending.h"

#include <signal.h>
#include <unistd.h>

#include <string>
#include <initializer_list>

#include "failure/failure_lines.h"

namespace varmikon {
namespace {

void (*gRestore)() = nullptr;

// The error lines in the terminal's encoding, made before any signal can come: the handler
// only writes them.
std::string gInterrupted;
std::string gTerminalClosed;
std::string gTerminated;

void endOnSignal(int signal) {
  if (gRestore) gRestore();
  const std::string& message = signal == SIGINT    ? gInterrupted
                               : signal == SIGHUP ? gTerminalClosed
                                                  : gTerminated;
  const ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
  (void)ignored;
  _exit(1);
}

}  // namespace

void installSignalEnding(const TerminalCodec& codec, void (*restoreTerminal)()) {
  gRestore = restoreTerminal;
  gInterrupted = codec.messageToTerminal(failure_lines::interrupted()) + "\n";
  gTerminalClosed = codec.messageToTerminal(failure_lines::terminalClosed()) + "\n";
  gTerminated = codec.messageToTerminal(failure_lines::terminated()) + "\n";
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace varmikon
