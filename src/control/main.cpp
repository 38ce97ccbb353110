// varmikon: the heat engineering design of one envelope element, as a dialog.

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "terminal/full_screen_terminal.h"
#include "terminal/piped_terminal.h"
#include "terminal/signal_ending.h"
#include "terminal/terminal_codec.h"
#include "control/run_driver.h"

int main() {
  std::setlocale(LC_CTYPE, "");
  varmikon::TerminalCodec codec;
  if (!codec.fallbackNote().empty()) std::fprintf(stderr, "%s\n", codec.fallbackNote().c_str());
  varmikon::installSignalEnding(&varmikon::FullScreenTerminal::restoreFromSignal);
  // The full screen needs a terminal to read keys from and one to draw on.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    varmikon::FullScreenTerminal terminal(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, codec);
    return varmikon::runProgram(terminal);
  }
  varmikon::PipedTerminal terminal(stdin, stdout, stderr, codec);
  return varmikon::runProgram(terminal);
}
