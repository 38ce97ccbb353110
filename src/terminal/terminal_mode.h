#pragma once
// Switches the user's terminal into the state the full screen needs and back: keys one at
// a time without echo, the alternate screen, no automatic line wrap; and on leaving the
// settings found at the start, the normal screen, a visible cursor and plain colours.

#include <string_view>

namespace varmikon {

class TerminalMode {
 public:
  // input and output belong to the same terminal.
  TerminalMode(int input, int output) : input_(input), output_(output) {}
  ~TerminalMode() { leave(); }
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // Returns false, changing nothing, when the input is not a terminal. Only one mode may be
  // entered at a time in a process.
  bool enter();
  // Gives the terminal back; does nothing when not entered.
  void leave();
  // Sets back the terminal settings found on first entering, for a terminal that a command
  // run meanwhile may have left changed. Entering again keeps those first settings too.
  void resetSettings();
  bool entered() const;

  // The same as leave(), for a signal handler: only async-signal-safe calls, on what enter()
  // saved beforehand. True if the full screen was entered.
  static bool leaveFromSignal();
  // Enters again, from a signal handler, what leaveFromSignal left; only while the program
  // is in the terminal's foreground (a job continued in the background must leave the
  // shell's terminal alone). True if entered.
  static bool enterFromSignal();

  // The bytes sent on entering and on leaving.
  static std::string_view enterSequence();
  static std::string_view leaveSequence();

 private:
  int input_;
  int output_;
  bool saved_ = false;
};

}  // namespace varmikon
