#pragma once
// The screen as a plain-text transcript, as the piped run prints it before each read.

#include <string>

#include "screen/screen.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

// Rows up to the last non-blank one, each ended by a line feed, trailing blanks cut.
std::string screenTranscript(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
