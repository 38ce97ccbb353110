#pragma once
// The screen as plain text for a terminal or a pipe, as the transcript shows it.

#include <array>
#include <string>

#include "screen/screen.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

// Turns screens into text in one pass over the cells, through a table of every code page
// 866 character in the terminal's encoding made once, into a buffer kept from screen to
// screen: the piped run prints a screen before every read.
class ScreenText {
 public:
  explicit ScreenText(const TerminalCodec& codec);

  // Rows up to the last one that is not blank, each with its trailing blanks cut and a
  // line feed after it, in the terminal's encoding; control characters show as blanks. The
  // text stands until the next call.
  const std::string& of(const Screen& screen);

  using Glyphs = std::array<std::string, 256>;

 private:
  Glyphs glyphs_;
  std::array<bool, 256> blank_{};  // shows as nothing but a blank
  std::string text_;
};

// The same text for one screen.
std::string screenText(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
