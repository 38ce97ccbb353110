#include "terminal/screen_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace varmikon {
namespace {

ScreenText::Glyph glyphOf(std::string_view encoded) {
  ScreenText::Glyph glyph;
  // Longer than any character of a terminal's encoding: shown as a character it has not.
  const std::string_view shown = encoded.size() <= glyph.bytes.size() ? encoded : "?";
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

// Most terminals speak UTF-8: their table is made once for the process, straight from the
// characters' UTF-8 forms.
const ScreenText::Glyphs& utf8Glyphs() {
  static const ScreenText::Glyphs glyphs = [] {
    ScreenText::Glyphs table;
    for (size_t byte = 0; byte < table.size(); ++byte) {
      const auto ch = static_cast<unsigned char>(byte);
      ScreenText::Glyph& glyph = table[byte];
      const std::string_view form = TerminalCodec::isControl(ch) ? " " : TerminalCodec::utf8Of(ch);
      std::memcpy(glyph.bytes.data(), form.data(), form.size());
      glyph.size = static_cast<std::uint8_t>(form.size());
      glyph.blank = ch == ' ' || TerminalCodec::isControl(ch);
    }
    return table;
  }();
  return glyphs;
}

// Every row at its widest and every line feed.
constexpr size_t kLongestText =
    Screen::kRows * (Screen::kColumns * sizeof(ScreenText::Glyph::bytes) + 1);

}  // namespace

ScreenText::ScreenText(const TerminalCodec& codec)
    : glyphs_(codec.isUtf8() ? utf8Glyphs() : glyphsFor(codec)) {
  for (Converted& screen : screens_) screen.text.resize(kLongestText);
}

size_t ScreenText::convert(const Screen& screen, int row, char* const out) const {
  const unsigned char* const chars = screen.rowChars(row);
  const unsigned char* end = chars + screen.rowWidth(row);
  while (end != chars && glyphs_[end[-1]].blank) --end;
  char* to = out;
  // Unrolled, the loop's own step and test weigh less against each cell's copy.
#pragma GCC unroll 4
  for (const unsigned char* ch = chars; ch != end; ++ch) {
    const Glyph& glyph = glyphs_[*ch];
    std::memcpy(to, glyph.bytes.data(), glyph.bytes.size());
    to += glyph.size;
  }
  return static_cast<size_t>(to - out);
}

// Looked for where the row is expected (where it stood, or after a scroll of as many rows
// as the last row found had moved), then everywhere, unless it was written since.
const ScreenText::RowText* ScreenText::earlierRow(const Converted& earlier, std::uint64_t mark,
                                                  std::ptrdiff_t expectedAt) {
  if (expectedAt >= 0 && expectedAt < std::ssize(earlier.rows) &&
      earlier.rows[static_cast<size_t>(expectedAt)].mark == mark) {
    return &earlier.rows[static_cast<size_t>(expectedAt)];
  }
  if (mark > earlier.newestMark) return nullptr;
  for (const RowText& row : earlier.rows) {
    if (row.mark == mark) return &row;
  }
  return nullptr;
}

std::string_view ScreenText::of(const Screen& screen) {
  const Converted& earlier = screens_[last_];
  last_ = 1 - last_;
  Converted& now = screens_[last_];
  now.newestMark = 0;
  char* const first = now.text.data();
  char* out = first;
  size_t upToLastText = 0;
  std::ptrdiff_t shift = 0;
  for (std::ptrdiff_t at = 0; at < std::ssize(now.rows); ++at) {
    const int row = static_cast<int>(at) + 1;
    RowText& text = now.rows[static_cast<size_t>(at)];
    text.mark = screen.rowMark(row);
    text.at = static_cast<std::uint32_t>(out - first);
    now.newestMark = std::max(now.newestMark, text.mark);
    if (const RowText* seen = earlierRow(earlier, text.mark, at + shift)) {
      shift = (seen - earlier.rows.data()) - at;
      std::memcpy(out, earlier.text.data() + seen->at, seen->size);
      text.size = seen->size;
    } else {
      text.size = static_cast<std::uint16_t>(convert(screen, row, out));
    }
    out += text.size;
    *out++ = '\n';
    if (text.size > 0) upToLastText = static_cast<size_t>(out - first);
  }
  return {first, upToLastText};
}

std::string screenText(const Screen& screen, const TerminalCodec& codec) {
  ScreenText text(codec);
  return std::string(text.of(screen));
}

}  // namespace varmikon
