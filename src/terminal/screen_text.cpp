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
  text_.reserve(kLongestText);
}

void ScreenText::convert(const Screen& screen, int row, RowText& text) const {
  const unsigned char* const chars = screen.rowChars(row);
  const unsigned char* end = chars + screen.rowWidth(row);
  while (end != chars && glyphs_[end[-1]].blank) --end;
  char* out = text.bytes.data();
  // Unrolled, the loop's own step and test weigh less against each cell's copy.
#pragma GCC unroll 4
  for (const unsigned char* ch = chars; ch != end; ++ch) {
    const Glyph& glyph = glyphs_[*ch];
    std::memcpy(out, glyph.bytes.data(), glyph.bytes.size());
    out += glyph.size;
  }
  text.size = static_cast<std::uint16_t>(out - text.bytes.data());
  text.mark = screen.rowMark(row);
}

// Looked for where the row is expected (where it stood, or after a scroll of as many rows
// as the last row found had moved), then everywhere, unless it was written since.
const ScreenText::RowText* ScreenText::earlierRow(const Rows& earlier, std::uint64_t mark,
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

const std::string& ScreenText::of(const Screen& screen) {
  const Rows& earlier = screens_[last_];
  last_ = 1 - last_;
  Rows& rows = screens_[last_];
  rows.newestMark = 0;
  std::ptrdiff_t shift = 0;
  for (std::ptrdiff_t at = 0; at < std::ssize(rows.rows); ++at) {
    const int row = static_cast<int>(at) + 1;
    RowText& text = rows.rows[static_cast<size_t>(at)];
    rows.newestMark = std::max(rows.newestMark, screen.rowMark(row));
    if (const RowText* seen = earlierRow(earlier, screen.rowMark(row), at + shift)) {
      shift = (seen - earlier.rows.data()) - at;
      text.mark = seen->mark;
      text.size = seen->size;
      std::memcpy(text.bytes.data(), seen->bytes.data(), seen->size);
    } else {
      convert(screen, row, text);
    }
  }
  // The rows up to the last with text, each with its line feed, copied into a text of
  // their size.
  const auto end = std::find_if(rows.rows.rbegin(), rows.rows.rend(), [](const RowText& row) {
                     return row.size > 0;
                   }).base();
  size_t size = 0;
  for (auto row = rows.rows.begin(); row != end; ++row) size += row->size + 1u;
  text_.resize(size);
  char* out = text_.data();
  for (auto row = rows.rows.begin(); row != end; ++row) {
    std::memcpy(out, row->bytes.data(), row->size);
    out += row->size;
    *out++ = '\n';
  }
  return text_;
}

std::string screenText(const Screen& screen, const TerminalCodec& codec) {
  ScreenText text(codec);
  return text.of(screen);
}

}  // namespace varmikon
