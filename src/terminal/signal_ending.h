#pragma once
// Ends the run on Ctrl-C, SIGTERM and SIGHUP: the terminal is given back, one line goes to
// the standard error stream and the exit status is 1. The report needs nothing more: every
// line is in the file as soon as it is written.

#include "terminal/terminal_codec.h"

namespace varmikon {

// restoreTerminal, if given, must be async-signal-safe; it runs before the message, which
// is shown in the codec's encoding.
void installSignalEnding(const TerminalCodec& codec, void (*restoreTerminal)() = nullptr);

}  // namespace varmikon
