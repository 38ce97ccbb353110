// varmikon: the heat engineering design of one envelope element, as a dialog.

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "console/piped_terminal.h"
#include "console/signal_ending.h"
#include "console/terminal_codec.h"
#include "control/run_driver.h"

int main() {
  std::setlocale(LC_CTYPE, "");
  varmikon::TerminalCodec codec;
  varmikon::installSignalEnding();
  varmikon::PipedTerminal terminal(stdin, stdout, stderr, codec);
  return varmikon::runProgram(terminal);
}
