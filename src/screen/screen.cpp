#include "screen/screen.h"

#include <algorithm>

namespace varmikon {

void Screen::clear(std::uint8_t text, std::uint8_t background) {
  // One row filled cell by cell and copied down whole: a fill of three-byte cells goes a
  // cell at a time, a copy at the speed of memory.
  std::fill_n(cells_.begin(), kColumns, Cell{' ', text, background});
  for (auto row = cells_.begin() + kColumns; row != cells_.end(); row += kColumns) {
    std::copy_n(cells_.begin(), kColumns, row);
  }
  row_ = 1;
  column_ = 1;
}

void Screen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
}

void Screen::putColored(unsigned char ch, std::uint8_t text, std::uint8_t background) {
  cells_[nextCell()] = Cell{ch, text, background};
  ++column_;
}

void Screen::put(unsigned char ch) {
  cells_[nextCell()].ch = ch;
  ++column_;
}

void Screen::putText(std::string_view text) {
  for (const char ch : text) {
    cells_[nextCell()].ch = static_cast<unsigned char>(ch);
    ++column_;
  }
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
}

std::string Screen::rowText(int row, int first, int last) const {
  std::string text(static_cast<size_t>(std::max(0, last - first + 1)), ' ');
  for (int column = first; column <= last; ++column) {
    text[static_cast<size_t>(column - first)] = static_cast<char>(cell(row, column).ch);
  }
  return text;
}

}  // namespace varmikon
