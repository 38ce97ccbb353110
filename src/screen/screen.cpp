/*
 * Stores the grid in flat arrays reached through a ring of row slots. A character write asks
 * nextCell for its place, which first carries out the line break left pending after column 80,
 * then stores its bytes and reports the row through changed, so that mark and width follow the
 * cells. nextCell may scroll, so an index or a row number taken before it can be out of date.
 */
#include "screen/screen.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace varmikon {

void Screen::clear(std::uint8_t text, std::uint8_t background) {
  std::memset(chars_.data(), ' ', chars_.size());
  std::memset(texts_.data(), text, texts_.size());
  std::memset(backgrounds_.data(), background, backgrounds_.size());
  // Rows alike may share their mark.
  marks_.fill(newMark());
  widths_.fill(0);
  top_ = 0;
  row_ = 1;
  column_ = 1;
}

void Screen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

void Screen::colour(size_t at, size_t count, std::uint8_t text, std::uint8_t background) {
  std::memset(&texts_[at], text, count);
  std::memset(&backgrounds_[at], background, count);
}

void Screen::putColored(unsigned char ch, std::uint8_t text, std::uint8_t background) {
  const size_t at = nextCell();
  chars_[at] = ch;
  texts_[at] = text;
  backgrounds_[at] = background;
  // Before the step of column_, which still names the column written: the width would otherwise be
  // one too large.
  changed(row_, column_);
  ++column_;
}

void Screen::put(unsigned char ch) {
  chars_[nextCell()] = ch;
  changed(row_, column_);
  ++column_;
}

template <typename WriteRun>
void Screen::putEach(std::string_view text, WriteRun write) {
  while (!text.empty()) {
    const size_t first = nextCell();
    // nextCell has left column_ within 1 to 80, so a run has at least one character and the loop
    // ends. From column 78 the row has room for 80 - 78 + 1 = 3: "abcde" goes out as "abc" and
    // "de".
    const size_t run = std::min(text.size(), static_cast<size_t>(kColumns - column_ + 1));
    std::memcpy(&chars_[first], text.data(), run);
    write(first, run);
    column_ += static_cast<int>(run);
    changed(row_, column_ - 1);
    text.remove_prefix(run);
  }
}

void Screen::putText(std::string_view text) {
  putEach(text, [](size_t, size_t) {});
}

void Screen::putColoredText(std::string_view text, std::uint8_t textColour,
                            std::uint8_t background) {
  putEach(text, [&](size_t first, size_t run) { colour(first, run, textColour, background); });
}

size_t Screen::nextCell() {
  if (column_ > kColumns) newLine();
  return index(row_, column_);
}

void Screen::lineFeed() {
  if (row_ < kRows) {
    ++row_;
  } else {
    scrollUp();
  }
}

void Screen::backspace() {
  if (column_ > 1) --column_;
}

// The row brought in at the bottom takes the colours of the cell under the cursor. The top
// row's slot becomes the bottom row's.
void Screen::scrollUp() {
  // cursorColumn, as column_ itself may be 81, which index does not accept. The colours are read
  // before the ring turns and row_ means another slot.
  const size_t under = index(row_, cursorColumn());
  const std::uint8_t text = texts_[under];
  const std::uint8_t background = backgrounds_[under];
  top_ = top_ + 1 < kRows ? top_ + 1 : 0;
  const size_t bottom = index(kRows, 1);
  std::memset(&chars_[bottom], ' ', kColumns);
  colour(bottom, kColumns, text, background);
  // Reset before changed, which keeps the larger width.
  widths_[slot(kRows)] = 0;
  changed(kRows, 0);
}

// Marks count up from 1 over the whole process, whichever screen takes them.
std::uint64_t Screen::newMark() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::string Screen::rowText(int row, int first, int last) const {
  std::string text(static_cast<size_t>(std::max(0, last - first + 1)), ' ');
  for (int column = first; column <= last; ++column) {
    text[static_cast<size_t>(column - first)] = static_cast<char>(chars_[index(row, column)]);
  }
  return text;
}

}  // namespace varmikon
