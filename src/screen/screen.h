#pragma once
// The 80-by-25 text screen: cells of code page 866 characters with colours, and one cursor.

#include <algorithm>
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
  // The same in the given colours, as putColored places each.
  void putColoredText(std::string_view text, std::uint8_t textColour, std::uint8_t background);
  void carriageReturn() { column_ = 1; }
  // Line feed: down one row, scrolling the whole screen up past row 25.
  void lineFeed();
  void newLine() {
    carriageReturn();
    lineFeed();
  }
  void backspace();

  Cell cell(int row, int column) const {
    const size_t at = index(row, column);
    return Cell{chars_[at], texts_[at], backgrounds_[at]};
  }
  // The characters of a row, columns 1 to 80 one after another.
  const unsigned char* rowChars(int row) const { return &chars_[index(row, 1)]; }
  int cursorRow() const { return row_; }
  // The column the cursor is shown in: column 80 also while it stands past it.
  int cursorColumn() const { return column_ > kColumns ? kColumns : column_; }
  // After a character in column 80 the cursor stands past it, on the same row, until the
  // next character or line break takes it to column 1 of the next row.
  bool pastLastColumn() const { return column_ > kColumns; }
  // The characters of a row, columns first to last.
  std::string rowText(int row, int first = 1, int last = kColumns) const;
  // A mark of what the row holds: a new one, never given before in the process, whenever
  // a cell of the row is written, and one that moves with its row when the screen scrolls.
  // Two rows with the same mark hold the same cells, of this screen or of any other, so a
  // view of the screen converts again only the rows whose marks it has not seen.
  std::uint64_t rowMark(int row) const { return marks_[slot(row)]; }
  // The last column written since the row was last made blank (0 for none): every cell
  // past it is a blank.
  int rowWidth(int row) const { return widths_[slot(row)]; }

 private:
  // The rows are kept in a ring: a scroll moves the row the screen starts at, not the
  // cells. The slot is where a row of the screen is kept, with its mark and its width.
  // Rows and columns outside the grid are a fault of the caller, caught in debug builds.
  size_t slot(int row) const {
    assert(row >= 1 && row <= kRows);
    const int kept = top_ + row - 1;
    return static_cast<size_t>(kept < kRows ? kept : kept - kRows);
  }
  size_t index(int row, int column) const {
    assert(column >= 1 && column <= kColumns);
    return slot(row) * kColumns + static_cast<size_t>(column - 1);
  }
  // Where the next character goes: column 1 of the next row when past the last column.
  size_t nextCell();
  void scrollUp();
  // Writes the characters of text from the cursor on, a row's run of them at a time: each
  // run through write(first cell, run).
  template <typename WriteRun>
  void putEach(std::string_view text, WriteRun write);
  // Gives the colours to count cells, from the one at index `at` on.
  void colour(size_t at, size_t count, std::uint8_t text, std::uint8_t background);
  // The cells of the row up to the column have been written: it takes a new mark.
  void changed(int row, int upToColumn) {
    const size_t at = slot(row);
    marks_[at] = newMark();
    widths_[at] = std::max(widths_[at], upToColumn);
  }
  static std::uint64_t newMark();

  // The cells' characters and colours, each in an array of its own: a row of characters
  // is written, and read for the transcript, in one piece.
  std::array<unsigned char, kRows * kColumns> chars_;
  std::array<std::uint8_t, kRows * kColumns> texts_;
  std::array<std::uint8_t, kRows * kColumns> backgrounds_;
  std::array<std::uint64_t, kRows> marks_{};
  std::array<int, kRows> widths_{};
  int top_ = 0;  // the slot of row 1
  int row_ = 1;
  int column_ = 1;
};

}  // namespace varmikon
