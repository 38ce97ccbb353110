// A small dialog on the full-screen back end for the terminal tests: a coloured title and a
// pause, a whole number, a text line and a last pause, run and ended as the program's run.

#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "terminal/full_screen_terminal.h"
#include "terminal/signal_ending.h"
#include "terminal/terminal_codec.h"
#include "control/run_driver.h"

namespace {

const varmikon::LineFormat kNumberPrompt(R"(/, " ВВЕДИТЕ ЧИСЛО")");
// I6 sets the number to the right in six columns: 42 gives four blanks and then 42.
const varmikon::LineFormat kNumberEcho(R"(" ЧИСЛО =", I6)");
const varmikon::LineFormat kTextPrompt(R"(" ВВЕДИТЕ ТЕКСТ")");
const varmikon::LineFormat kTextEcho(R"(" ТЕКСТ: [", A20, "]")");

void showTitle(varmikon::Console& console) {
  using varmikon::cp;
  console.setBackColor(4);
  console.setTextColor(15);
  console.clearScreen();
  // The frame is 18 characters wide on rows 3 to 5, so its three pieces all start at column 30 and
  // end at column 47.
  console.setTextPosition(3, 30);
  console.putText(cp("┌────────────────┐"));
  console.setTextPosition(4, 30);
  console.putText(cp("│ ПРОБА  ЭКРАНА  │"));
  console.setTextPosition(5, 30);
  console.putText(cp("└────────────────┘"));
  console.setTextColor(14);
  console.setBackColor(1);
  console.setTextPosition(20, 30);
  console.putText(cp("ЖЁЛТЫЙ НА СИНЕМ"));
  console.setTextPosition(7, 1);
  console.pause(cp(" НАЖМИТЕ ENTER"));
}

void dialog(varmikon::Console& console) {
  showTitle(console);
  std::int32_t number = 0;
  console.writeLines(kNumberPrompt);
  // An answer that is not a whole number throws a RunEnd from here, past the rest of the dialog,
  // and runProgram ends the run.
  console.readNumber(number);
  console.writeLines(kNumberEcho, {number});
  console.writeLines(kTextPrompt);
  // The 20 here goes with the A20 of kTextEcho; change them together.
  const std::string text = console.readTextLine(20);
  console.writeLines(kTextEcho, {text});
  console.pause(varmikon::cp(" КОНЕЦ ПРОБЫ"));
}

}  // namespace

int main() {
  std::setlocale(LC_CTYPE, "");
  const varmikon::TerminalCodec codec;
  // Installed before the terminal is made, so there is no moment with the full screen up and no
  // signal ending in place.
  varmikon::installSignalEnding(varmikon::SignalBackEnd::FullScreen, codec);
  varmikon::FullScreenTerminal terminal(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, codec);
  // These stages write nothing to the report, yet runProgram still opens and closes OUT in the
  // current folder.
  return varmikon::runProgram(terminal, ".",
                              [](varmikon::DesignCase&, varmikon::ReferenceTables&,
                                 varmikon::Console& console, varmikon::ReportFile&,
                                 varmikon::DataFiles&) { dialog(console); });
}
