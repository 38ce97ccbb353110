#include "terminal/screen_text.h"

namespace varmikon {
namespace {

ScreenText::Glyphs glyphsFor(const TerminalCodec& codec) {
  ScreenText::Glyphs glyphs;
  for (size_t byte = 0; byte < glyphs.size(); ++byte) {
    glyphs[byte] = codec.toTerminal(std::string(1, static_cast<char>(byte)));
  }
  return glyphs;
}

// Most terminals speak UTF-8: their table is made once for the process.
const ScreenText::Glyphs& utf8Glyphs() {
  static const ScreenText::Glyphs glyphs = glyphsFor(TerminalCodec("UTF-8"));
  return glyphs;
}

constexpr size_t kLongestText = Screen::kRows * (Screen::kColumns * 3 + 1);

}  // namespace

ScreenText::ScreenText(const TerminalCodec& codec)
    : glyphs_(codec.isUtf8() ? utf8Glyphs() : glyphsFor(codec)) {
  for (size_t byte = 0; byte < glyphs_.size(); ++byte) {
    blank_[byte] = glyphs_[byte].empty() || glyphs_[byte] == " ";
  }
  text_.reserve(kLongestText);
}

const std::string& ScreenText::of(const Screen& screen) {
  text_.clear();
  size_t upToLastText = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    int last = Screen::kColumns;
    while (last >= 1 && blank_[screen.cell(row, last).ch]) --last;
    for (int column = 1; column <= last; ++column) text_ += glyphs_[screen.cell(row, column).ch];
    text_ += '\n';
    if (last >= 1) upToLastText = text_.size();
  }
  text_.resize(upToLastText);
  return text_;
}

std::string screenText(const Screen& screen, const TerminalCodec& codec) {
  ScreenText text(codec);
  return text.of(screen);
}

}  // namespace varmikon
