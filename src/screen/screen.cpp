#include "screen/screen.h"

#include <algorithm>
#include <atomic>

namespace varmikon {

void Screen::clear(std::uint8_t text, std::uint8_t background) {
  // One row filled cell by cell and copied down whole: a fill of three-byte cells goes a
  // cell at a time, a copy at the speed of memory.
  std::fill_n(cells_.begin(), kColumns, Cell{' ', text, background});
  for (auto row = cells_.begin() + kColumns; row != cells_.end(); row += kColumns) {
    std::copy_n(cells_.begin(), kColumns, row);
  }
  // Rows alike may share their mark.
  marks_.fill(newMark());
  widths_.fill(0);
  row_ = 1;
  column_ = 1;
}

void Screen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

void Screen::putColored(unsigned char ch, std::uint8_t text, std::uint8_t background) {
  cells_[nextCell()] = Cell{ch, text, background};
  changed(row_, column_);
  ++column_;
}

void Screen::put(unsigned char ch) {
  cells_[nextCell()].ch = ch;
  changed(row_, column_);
  ++column_;
}

template <typename SetCell>
void Screen::putEach(std::string_view text, SetCell set) {
  while (!text.empty()) {
    Cell* const first = &cells_[nextCell()];
    const size_t run = std::min(text.size(), static_cast<size_t>(kColumns - column_ + 1));
    for (size_t i = 0; i < run; ++i) set(first[i], static_cast<unsigned char>(text[i]));
    column_ += static_cast<int>(run);
    changed(row_, column_ - 1);
    text.remove_prefix(run);
  }
}

void Screen::putText(std::string_view text) {
  putEach(text, [](Cell& cell, unsigned char ch) { cell.ch = ch; });
}

void Screen::putColoredText(std::string_view text, std::uint8_t textColour,
                            std::uint8_t background) {
  putEach(text, [=](Cell& cell, unsigned char ch) { cell = Cell{ch, textColour, background}; });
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

// The row brought in at the bottom takes the colours of the cell under the cursor.
void Screen::scrollUp() {
  const Cell& under = cells_[index(row_, cursorColumn())];
  const Cell blank{' ', under.text, under.background};
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), blank);
  std::copy(marks_.begin() + 1, marks_.end(), marks_.begin());
  std::copy(widths_.begin() + 1, widths_.end(), widths_.begin());
  widths_.back() = 0;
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
    text[static_cast<size_t>(column - first)] = static_cast<char>(cell(row, column).ch);
  }
  return text;
}

}  // namespace varmikon
