// varmikon: the heat engineering design of one envelope element, as a dialog.

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "terminal/full_screen_terminal.h"
#include "terminal/piped_terminal.h"
#include "terminal/signal_ending.h"
#include "terminal/terminal_kind.h"
#include "terminal/terminal_codec.h"
#include "control/run_driver.h"
#include "control/standard_descriptors.h"

int main() {
  varmikon::openClosedStandardDescriptors();
  std::setlocale(LC_CTYPE, "");
  varmikon::TerminalCodec codec;
  if (!codec.fallbackNote().empty()) std::fprintf(stderr, "%s\n", codec.fallbackNote().c_str());
  if (varmikon::fullScreenPossible(STDIN_FILENO, STDOUT_FILENO)) {
    varmikon::installSignalEnding(varmikon::SignalBackEnd::FullScreen, codec);
    varmikon::FullScreenTerminal terminal(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, codec);
    return varmikon::runProgram(terminal);
  }
  // Answers piped in, or a terminal that cannot place its cursor: the plain transcript.
  varmikon::installSignalEnding(varmikon::SignalBackEnd::Piped, codec);
  varmikon::PipedTerminal terminal(stdin, stdout, stderr, codec);
  return varmikon::runProgram(terminal);
}
