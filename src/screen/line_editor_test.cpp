#include "screen/line_editor.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

TEST(LineEditor, EraseAfterColumn80BlanksColumn80AndTypingGoesOnThere) {
  Screen screen;
  screen.moveCursor(5, 1);
  LineEditor editor(screen);
  for (int column = 1; column <= 80; ++column) editor.type('a');
  editor.erase();
  EXPECT_EQ(screen.cell(5, 80).ch, ' ');
  EXPECT_EQ(screen.cell(5, 79).ch, 'a');
  editor.type('z');
  EXPECT_EQ(screen.cell(5, 80).ch, 'z');
  EXPECT_EQ(screen.cursorRow(), 5);
  EXPECT_EQ(editor.text(), std::string(79, 'a') + "z");
}

TEST(LineEditor, EraseStepsBackOverTheWrapOntoTheRowAbove) {
  Screen screen;
  screen.moveCursor(5, 1);
  LineEditor editor(screen);
  for (int column = 1; column <= 81; ++column) editor.type('a');
  EXPECT_EQ(screen.cell(6, 1).ch, 'a');
  editor.erase();
  editor.erase();
  EXPECT_EQ(screen.cell(6, 1).ch, ' ');
  EXPECT_EQ(screen.cell(5, 80).ch, ' ');
  editor.type('z');
  EXPECT_EQ(screen.cell(5, 80).ch, 'z');
}

TEST(LineEditor, EnterAfterColumn80GoesToTheStartOfTheNextRow) {
  Screen screen;
  screen.moveCursor(5, 1);
  LineEditor editor(screen);
  for (int column = 1; column <= 80; ++column) editor.type('a');
  editor.finish();
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace varmikon
