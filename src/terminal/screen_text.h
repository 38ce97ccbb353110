#pragma once
// The screen as plain text for a terminal or a pipe, as the transcript shows it.

#include <string>

#include "screen/screen.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

// Rows up to the last one that is not blank, each with its trailing blanks cut and a line
// feed after it, in the terminal's encoding.
std::string screenText(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
