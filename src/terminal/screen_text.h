#pragma once
// The screen as plain text for a terminal or a pipe, as the transcript shows it.

#include <array>
#include <cstdint>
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

  // A character in the terminal's encoding: at most four bytes in any encoding a terminal
  // speaks.
  struct Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    bool blank = false;  // shows as nothing but a blank
  };
  using Glyphs = std::array<Glyph, 256>;

 private:
  Glyphs glyphs_;
  std::string text_;
};

// The same text for one screen.
std::string screenText(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
