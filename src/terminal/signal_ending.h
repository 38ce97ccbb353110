#pragma once
// Ends the run on the signals that would otherwise kill the program: the terminal is given
// back, one line goes to the standard error stream and the exit status is 1. The report
// needs nothing more: every line written is in the file before each read, where a run
// waits. On the full screen SIGTSTP leaves the full screen before the program stops, and
// SIGCONT brings it back and draws it again.

#include <string>

#include "terminal/terminal_codec.h"

namespace varmikon {

enum class SignalBackEnd {
  // Standard output may be a pipe: SIGPIPE is ignored, so a closed pipe shows as a failed
  // write and the run goes on without its screen output.
  Piped,
  // The user's terminal is in raw mode on the alternate screen.
  FullScreen,
};

// Installs the handlers; a signal inherited as ignored (nohup, a background job) stays
// ignored. The lines are made ready for the terminal's encoding here, as the handlers may
// only write them.
void installSignalEnding(SignalBackEnd backEnd, const TerminalCodec& codec);

// The line a signal ends the run with, in code page 866; empty for a signal not handled.
std::string signalEndingLine(int signal);

}  // namespace varmikon
