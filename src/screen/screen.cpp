#include "screen/screen.h"

#include <algorithm>

namespace varmikon {

void Screen::clear(std::uint8_t text, std::uint8_t background) {
  cells_.fill(Cell{' ', text, background});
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
