#pragma once
// What a terminal back end does under the Console: shows the screen, reads typed lines.

#include <string>

#include "screen/line_editor.h"
#include "screen/screen.h"

namespace varmikon {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen as it stands and reads one line, echoing it through the editor
  // (which ends with Enter). Returns false at the end of input.
  virtual bool readLine(LineEditor& editor) = 0;
  // Hands a line typed at a pause (code page 866) to the system command interpreter and
  // returns when the command has finished, whatever it did.
  virtual void runCommand(const std::string& command) = 0;
  // Gives the user's terminal back; the run is over. Safe to call more than once.
  virtual void restore() {}
  // True once showing the screen failed (a closed pipe, a full device): the run goes on
  // without its screen output and then ends with status 1.
  virtual bool outputLost() const { return false; }
  // After restore, on an ending other than the normal one: shows the screen as it stood
  // where the user will read the ending, so that its context is not lost.
  virtual void showLastScreen(const Screen& /*screen*/) {}
  // After restore: prints the ending's text on standard output and its error line on the
  // standard error stream (both code page 866; either may be empty).
  virtual void printEnding(const std::string& standardOutput, const std::string& errorLine) = 0;
};

}  // namespace varmikon
