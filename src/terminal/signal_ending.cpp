#include "terminal/signal_ending.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

namespace varmikon {
namespace {

void (*gRestore)() = nullptr;

void endOnSignal(int signal) {
  if (gRestore) gRestore();
  const char* message = signal == SIGINT    ? "varmikon: interrupted (Ctrl-C)\n"
                        : signal == SIGHUP ? "varmikon: the terminal was closed (SIGHUP)\n"
                                           : "varmikon: terminated (SIGTERM)\n";
  const ssize_t ignored = write(STDERR_FILENO, message, std::strlen(message));
  (void)ignored;
  _exit(1);
}

}  // namespace

void installSignalEnding(void (*restoreTerminal)()) {
  gRestore = restoreTerminal;
  struct sigaction action {};
  action.sa_handler = endOnSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace varmikon
