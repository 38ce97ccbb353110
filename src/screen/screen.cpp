#include "screen/screen.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace varmikon {
namespace {

// Cells of three bytes are filled one at a time, slowly: the first is set and the part
// filled so far copied on, doubling each time.
void fillCells(Cell* cells, size_t count, Cell cell) {
  if (count == 0) return;
  cells[0] = cell;
  for (size_t filled = 1; filled < count;) {
    const size_t copied = std::min(filled, count - filled);
    std::memcpy(cells + filled, cells, copied * sizeof(Cell));
    filled += copied;
  }
}

}  // namespace

void Screen::clear(std::uint8_t text, std::uint8_t background) {
  fillCells(cells_.data(), cells_.size(), Cell{' ', text, background});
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

// The row brought in at the bottom takes the colours of the cell under the cursor. The top
// row's slot becomes the bottom row's.
void Screen::scrollUp() {
  const Cell& under = cells_[index(row_, cursorColumn())];
  const Cell blank{' ', under.text, under.background};
  top_ = top_ + 1 < kRows ? top_ + 1 : 0;
  fillCells(&cells_[index(kRows, 1)], kColumns, blank);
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
    text[static_cast<size_t>(column - first)] = static_cast<char>(cell(row, column).ch);
  }
  return text;
}

}  // namespace varmikon
