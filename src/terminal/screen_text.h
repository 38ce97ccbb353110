#pragma once
// The screen as plain text for a terminal or a pipe, as the transcript shows it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

// Turns screens into text through a table of every code page 866 character in the
// terminal's encoding made once, into a buffer kept from screen to screen: the piped run
// prints a screen before every read. The text of each row is kept with the row's mark, so
// a row converted for an earlier screen, where it stood then, is taken as it was: between
// two reads the dialog mostly adds a few lines and scrolls.
class ScreenText {
 public:
  explicit ScreenText(const TerminalCodec& codec);

  // Rows up to the last one that is not blank, each with its trailing blanks cut and a
  // line feed after it, in the terminal's encoding; control characters show as blanks. The
  // text stands until the next call.
  std::string_view of(const Screen& screen);

  // A character in the terminal's encoding: at most four bytes in any encoding a terminal
  // speaks.
  struct alignas(8) Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    bool blank = false;  // shows as nothing but a blank
  };
  using Glyphs = std::array<Glyph, 256>;

 private:
  // Where a row's text, without its trailing blanks, stands in the text of its screen.
  struct RowText {
    std::uint64_t mark = 0;  // none: the screen's marks count from 1
    std::uint32_t at = 0;
    std::uint16_t size = 0;
  };
  // A screen's text, made in a buffer of the longest text there can be: each row is
  // converted into it, or copied from the text of the screen before, where it stands.
  struct Converted {
    std::vector<char> text;
    std::array<RowText, Screen::kRows> rows;
    std::uint64_t newestMark = 0;  // a row marked later was written since
  };

  // Writes the row's text from out on: each glyph is copied whole, four bytes, and no row
  // is longer than eighty of the widest. Returns the bytes the text takes.
  size_t convert(const Screen& screen, int row, char* out) const;
  // The earlier screen's row of this mark, if it had one.
  static const RowText* earlierRow(const Converted& earlier, std::uint64_t mark,
                                   std::ptrdiff_t expectedAt);

  Glyphs glyphs_;
  // The screen converted last, and the one before it while the next is made.
  std::array<Converted, 2> screens_;
  size_t last_ = 0;
};

// The same text for one screen.
std::string screenText(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
