#include "screen/screen.h"

#include <gtest/gtest.h>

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

TEST(Screen, ClearUsesTheGivenColoursAndHomesTheCursor) {
  Screen screen;
  screen.moveCursor(10, 10);
  screen.clear(11, 4);
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 11, 4}));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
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
