#pragma once
// The names of handed-in files go onto the teacher's screen and into the table; a name that
// could not stand there as it is (a control character that moves the cursor or starts an
// escape sequence, bytes that are no text in the terminal's encoding) is never shown raw.

#include <string>
#include <string_view>

#include "terminal/terminal_codec.h"

namespace varmikon {

// Whether the name shows on the terminal as it is: no control character, and every
// character one of code page 866, whose text the check's lines are made of.
bool showsAsItIs(const TerminalCodec& codec, std::string_view name);

}  // namespace varmikon
