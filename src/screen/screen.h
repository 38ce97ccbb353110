#pragma once
// The 80-by-25 text screen: cells of code page 866 characters with colours, and one cursor.

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

namespace varmikon {

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t text = 7;        // 0-15
  std::uint8_t background = 0;  // 0-7
  bool operator==(const Cell&) const = default;
};

// The grid and the teletype rules that move its cursor. Rows and columns count from 1.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  Screen() { clear(7, 0); }

  // Every cell blank in the given colours, the cursor at row 1, column 1.
  void clear(std::uint8_t text, std::uint8_t background);
  void moveCursor(int row, int column);
  // Writes at the cursor in the given colours (positioned text); the cursor moves on.
  void putColored(unsigned char ch, std::uint8_t text, std::uint8_t background);
  // Teletype output: the character takes the colours of the cell it lands on.
  void put(unsigned char ch);
  // The characters of text one after another, as put places each.
  void putText(std::string_view text);
  void carriageReturn() { column_ = 1; }
  // Line feed: down one row, scrolling the whole screen up past row 25.
  void lineFeed();
  void newLine() {
    carriageReturn();
    lineFeed();
  }
  void backspace();

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  int cursorRow() const { return row_; }
  // The column the cursor is shown in: column 80 also while it stands past it.
  int cursorColumn() const { return column_ > kColumns ? kColumns : column_; }
  // After a character in column 80 the cursor stands past it, on the same row, until the
  // next character or line break takes it to column 1 of the next row.
  bool pastLastColumn() const { return column_ > kColumns; }
  // The characters of a row, columns first to last.
  std::string rowText(int row, int first = 1, int last = kColumns) const;

 private:
  // Rows and columns outside the grid are a fault of the caller, caught in debug builds.
  static size_t index(int row, int column) {
    assert(row >= 1 && row <= kRows && column >= 1 && column <= kColumns);
    return static_cast<size_t>((row - 1) * kColumns + (column - 1));
  }
  // Where the next character goes: column 1 of the next row when past the last column.
  size_t nextCell();
  void scrollUp();

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
};

}  // namespace varmikon
