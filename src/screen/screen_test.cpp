#include "screen/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace varmikon {
namespace {

TEST(Screen, TeletypeKeepsTheColoursOfTheCells) {
  Screen screen;
  screen.clear(0, 7);
  screen.moveCursor(5, 10);
  screen.putColored('R', 15, 4);
  screen.moveCursor(5, 10);
  screen.put('x');
  EXPECT_EQ(screen.cell(5, 10), (Cell{'x', 15, 4}));
  screen.put('y');
  EXPECT_EQ(screen.cell(5, 11), (Cell{'y', 0, 7}));
}

TEST(Screen, AfterColumn80TheCursorStaysOnTheRowUntilTheNextCharacter) {
  Screen screen;
  screen.moveCursor(3, 79);
  screen.put('a');
  screen.put('b');
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_TRUE(screen.pastLastColumn());
  EXPECT_EQ(screen.cursorColumn(), 80);  // where it is shown
  screen.put('c');
  EXPECT_EQ(screen.cell(3, 80).ch, 'b');
  EXPECT_EQ(screen.cell(4, 1).ch, 'c');
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(Screen, ALineBreakAfterColumn80MovesOneRow) {
  Screen screen;
  screen.moveCursor(3, 1);
  for (int column = 1; column <= 80; ++column) screen.put('x');
  screen.newLine();
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_FALSE(screen.pastLastColumn());
}

TEST(Screen, Column80OfRow25ScrollsOnlyWithTheNextCharacter) {
  Screen screen;
  screen.moveCursor(1, 1);
  screen.put('T');
  screen.moveCursor(25, 80);
  screen.putColored('E', 7, 0);
  EXPECT_EQ(screen.cell(1, 1).ch, 'T');
  EXPECT_EQ(screen.cursorRow(), 25);
  screen.put('N');
  EXPECT_EQ(screen.cell(1, 1).ch, ' ');
  EXPECT_EQ(screen.cell(24, 80).ch, 'E');
  EXPECT_EQ(screen.cell(25, 1).ch, 'N');
}

TEST(Screen, BelowRow25TheWholeScreenScrollsUp) {
  Screen screen;
  screen.clear(0, 7);
  screen.moveCursor(1, 1);
  screen.put('T');
  screen.moveCursor(25, 1);
  screen.put('B');
  screen.newLine();
  EXPECT_EQ(screen.cell(1, 1).ch, ' ');  // the top row is lost
  EXPECT_EQ(screen.cell(24, 1).ch, 'B');
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // The new bottom row is blank, in the colours the cursor stood on.
  EXPECT_EQ(screen.cell(25, 40), (Cell{' ', 0, 7}));
}

// However many rows have scrolled off, each row holds what was written on it, in its
// colours; a row brought in is blank past its text, in the colours of the cell the cursor
// stood on (after the carriage return, the first cell of the line before).
TEST(Screen, RowsStayInOrderAcrossAnyNumberOfScrolls) {
  struct Line {
    std::string text;
    std::uint8_t textColour;
    std::uint8_t background;
  };
  const auto lineOf = [](int n) {
    return Line{"line " + std::to_string(n), static_cast<std::uint8_t>(n % 16),
                static_cast<std::uint8_t>(n % 8)};
  };
  for (const int scrolls : {1, 2, 24, 25, 26, 49, 50, 61}) {
    Screen screen;
    std::vector<Line> written;
    for (int row = 1; row <= Screen::kRows; ++row) {
      written.push_back(lineOf(row));
      screen.moveCursor(row, 1);
      screen.putColoredText(written.back().text, written.back().textColour,
                            written.back().background);
    }
    for (int n = Screen::kRows + 1; n <= Screen::kRows + scrolls; ++n) {
      written.push_back(lineOf(n));
      screen.newLine();
      screen.putColoredText(written.back().text, written.back().textColour,
                            written.back().background);
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      const size_t at = written.size() - Screen::kRows + static_cast<size_t>(row - 1);
      const Line& line = written[at];
      std::string expected = line.text;
      expected.resize(Screen::kColumns, ' ');
      ASSERT_EQ(screen.rowText(row), expected) << scrolls << " scrolls, row " << row;
      EXPECT_EQ(screen.cell(row, 1), (Cell{'l', line.textColour, line.background})) << row;
      const Cell blank = at < Screen::kRows
                             ? Cell{' ', 7, 0}
                             : Cell{' ', written[at - 1].textColour, written[at - 1].background};
      EXPECT_EQ(screen.cell(row, 80), blank) << scrolls << " scrolls, row " << row;
      EXPECT_EQ(screen.rowWidth(row), static_cast<int>(line.text.size())) << row;
    }
  }
}

TEST(Screen, ClearUsesTheGivenColoursAndHomesTheCursor) {
  Screen screen;
  screen.moveCursor(10, 10);
  screen.clear(11, 4);
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 11, 4}));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

std::array<std::uint64_t, Screen::kRows> marksOf(const Screen& screen) {
  std::array<std::uint64_t, Screen::kRows> marks{};
  for (int row = 1; row <= Screen::kRows; ++row) marks[row - 1] = screen.rowMark(row);
  return marks;
}

// Each way of writing a cell gives its row a new mark and leaves the other rows theirs; text
// that runs past column 80 marks both rows it is written on.
TEST(ScreenRowMarks, AWriteMarksOnlyTheRowsItWritesOn) {
  const std::vector<std::pair<const char*, std::function<void(Screen&)>>> writes = {
      {"put", [](Screen& s) { s.put('x'); }},
      {"putColored", [](Screen& s) { s.putColored('x', 14, 1); }},
      {"putText", [](Screen& s) { s.putText("abc"); }},
      {"putColoredText", [](Screen& s) { s.putColoredText("abc", 14, 1); }},
      {"a blank over a blank", [](Screen& s) { s.put(' '); }},
  };
  for (const auto& [name, write] : writes) {
    Screen screen;
    screen.moveCursor(7, 78);
    const auto before = marksOf(screen);
    write(screen);
    const auto after = marksOf(screen);
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (row == 7) {
        EXPECT_NE(after[row - 1], before[row - 1]) << name;
      } else {
        EXPECT_EQ(after[row - 1], before[row - 1]) << name << ", row " << row;
      }
    }
  }
  Screen screen;
  screen.moveCursor(7, 78);
  const auto before = marksOf(screen);
  screen.putText("abcde");  // 78 to 80 of row 7, then 1 and 2 of row 8
  EXPECT_NE(screen.rowMark(7), before[6]);
  EXPECT_NE(screen.rowMark(8), before[7]);
  EXPECT_EQ(screen.rowMark(9), before[8]);
  EXPECT_EQ(screen.cell(8, 2).ch, 'e');
}

// The cursor and the line breaks change no cell.
TEST(ScreenRowMarks, MovesOfTheCursorKeepTheMarks) {
  Screen screen;
  screen.putText("row one");
  const auto before = marksOf(screen);
  screen.moveCursor(12, 40);
  screen.newLine();
  screen.backspace();
  screen.carriageReturn();
  EXPECT_EQ(marksOf(screen), before);
}

TEST(ScreenRowMarks, AScrollMovesTheMarksWithTheirRows) {
  Screen screen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    screen.moveCursor(row, 1);
    screen.put(static_cast<unsigned char>('A' + row));
  }
  const auto before = marksOf(screen);
  screen.moveCursor(25, 1);
  screen.newLine();
  for (int row = 1; row < Screen::kRows; ++row) EXPECT_EQ(screen.rowMark(row), before[row]);
  for (const std::uint64_t mark : before) EXPECT_NE(screen.rowMark(25), mark);
}

// A mark once given is never given again, on this screen or another.
TEST(ScreenRowMarks, ANewMarkIsOneNeverSeenBefore) {
  Screen first;
  Screen second;
  std::set<std::uint64_t> seen;
  for (const std::uint64_t mark : marksOf(first)) seen.insert(mark);
  for (const std::uint64_t mark : marksOf(second)) seen.insert(mark);
  for (int round = 0; round < 5; ++round) {
    for (Screen* screen : {&first, &second}) {
      screen->moveCursor(3, 1);
      screen->put('x');
      EXPECT_TRUE(seen.insert(screen->rowMark(3)).second);
      screen->clear(7, 0);
      EXPECT_TRUE(seen.insert(screen->rowMark(1)).second);
    }
  }
}

// Every cell past a row's width is a blank, whatever was written and scrolled before.
TEST(ScreenRowWidths, EveryCellPastTheWidthIsBlank) {
  Screen screen;
  EXPECT_EQ(screen.rowWidth(1), 0);
  screen.moveCursor(4, 10);
  screen.putText("abc");
  EXPECT_EQ(screen.rowWidth(4), 12);
  screen.moveCursor(4, 2);
  screen.put('z');
  EXPECT_EQ(screen.rowWidth(4), 12);  // widths only grow until the row is blank again
  screen.moveCursor(5, 79);
  screen.putColoredText("wxyz", 7, 0);
  EXPECT_EQ(screen.rowWidth(5), 80);
  EXPECT_EQ(screen.rowWidth(6), 2);
  screen.moveCursor(25, 1);
  screen.newLine();
  EXPECT_EQ(screen.rowWidth(3), 12);
  EXPECT_EQ(screen.rowWidth(25), 0);
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = screen.rowWidth(row) + 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(screen.cell(row, column).ch, ' ') << row << ", " << column;
    }
  }
  screen.clear(7, 0);
  for (int row = 1; row <= Screen::kRows; ++row) EXPECT_EQ(screen.rowWidth(row), 0);
}

// Reading outside the grid is a fault of the caller, stopped in debug builds.
TEST(ScreenDeathTest, CellOutsideTheGridStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "the bounds are checked in debug builds";
#endif
  const Screen screen;
  const int outside[][2] = {{0, 1}, {26, 1}, {1, 0}, {1, 81}, {25, 81}};
  for (const auto& [row, column] : outside) {
    EXPECT_DEATH(screen.cell(row, column), "") << row << ", " << column;
  }
  EXPECT_DEATH(screen.rowText(26), "");
  EXPECT_DEATH(screen.rowText(1, 75, 81), "");
}

}  // namespace
}  // namespace varmikon
