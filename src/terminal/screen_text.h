#pragma once
// The screen as plain text for a terminal or a pipe, as the transcript shows it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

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
  const std::string& of(const Screen& screen);

  // A character in the terminal's encoding: at most four bytes in any encoding a terminal
  // speaks.
  struct alignas(8) Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    bool blank = false;  // shows as nothing but a blank
  };
  using Glyphs = std::array<Glyph, 256>;

 private:
  // A row's text, without its trailing blanks. Each glyph is copied whole, four bytes, and
  // no row is longer than eighty of the widest. Only the first size bytes are ever read:
  // the rest is left as it comes.
  struct RowText {
    std::uint64_t mark = 0;  // none: the screen's marks count from 1
    std::uint16_t size = 0;
    std::array<char, Screen::kColumns * sizeof(Glyph::bytes)> bytes;
  };
  struct Rows {
    std::array<RowText, Screen::kRows> rows;
    std::uint64_t newestMark = 0;  // a row marked later was written since
  };

  void convert(const Screen& screen, int row, RowText& text) const;
  // The earlier screen's row of this mark, if it had one.
  static const RowText* earlierRow(const Rows& earlier, std::uint64_t mark,
                                   std::ptrdiff_t expectedAt);

  Glyphs glyphs_;
  // The rows of the screen converted last, and of the one before it while the next is made.
  std::array<Rows, 2> screens_;
  size_t last_ = 0;
  std::string text_;
};

// The same text for one screen.
std::string screenText(const Screen& screen, const TerminalCodec& codec);

}  // namespace varmikon
