#include "terminal/screen_text.h"

#include <cstring>

namespace varmikon {
namespace {

ScreenText::Glyph glyphOf(const std::string& encoded) {
  ScreenText::Glyph glyph;
  // Longer than any character of a terminal's encoding: shown as a character it has not.
  const std::string shown = encoded.size() <= glyph.bytes.size() ? encoded : "?";
  std::memcpy(glyph.bytes.data(), shown.data(), shown.size());
  glyph.size = static_cast<std::uint8_t>(shown.size());
  glyph.blank = shown.empty() || shown == " ";
  return glyph;
}

ScreenText::Glyphs glyphsFor(const TerminalCodec& codec) {
  ScreenText::Glyphs glyphs;
  for (size_t byte = 0; byte < glyphs.size(); ++byte) {
    glyphs[byte] = glyphOf(codec.toTerminal(std::string(1, static_cast<char>(byte))));
  }
  return glyphs;
}

// Most terminals speak UTF-8: their table is made once for the process.
const ScreenText::Glyphs& utf8Glyphs() {
  static const ScreenText::Glyphs glyphs = glyphsFor(TerminalCodec("UTF-8"));
  return glyphs;
}

// Every cell of the widest glyph and every line feed; each glyph is copied whole, so three
// bytes past the last one must be there too.
constexpr size_t kLongestText =
    Screen::kRows * (Screen::kColumns * sizeof(ScreenText::Glyph::bytes) + 1) + 3;

}  // namespace

ScreenText::ScreenText(const TerminalCodec& codec)
    : glyphs_(codec.isUtf8() ? utf8Glyphs() : glyphsFor(codec)) {
  text_.reserve(kLongestText);
}

const std::string& ScreenText::of(const Screen& screen) {
  text_.resize(kLongestText);
  char* const start = text_.data();
  char* out = start;
  char* upToLastText = start;
  for (int row = 1; row <= Screen::kRows; ++row) {
    int last = Screen::kColumns;
    while (last >= 1 && glyphs_[screen.cell(row, last).ch].blank) --last;
    for (int column = 1; column <= last; ++column) {
      const Glyph& glyph = glyphs_[screen.cell(row, column).ch];
      std::memcpy(out, glyph.bytes.data(), glyph.bytes.size());
      out += glyph.size;
    }
    *out++ = '\n';
    if (last >= 1) upToLastText = out;
  }
  text_.resize(static_cast<size_t>(upToLastText - start));
  return text_;
}

std::string screenText(const Screen& screen, const TerminalCodec& codec) {
  ScreenText text(codec);
  return text.of(screen);
}

}  // namespace varmikon
