/*
 * Checks that a typed line and its echo stay in step at the right edge of the screen. After column
 * 80 is filled the cursor stays on that row, past the last column, and the wrap comes with the
 * next character; erasing and Enter both have to allow for that state.
 */
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <string>

namespace varmikon {
namespace {

// The erase must count from column 81 to land on 80; counting from 80 would blank column 79. The
// "z" then takes the freed cell.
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

// The 81st character wraps to row 6, column 1. The first erase blanks it and leaves the cursor
// there; the second finds column 1 and steps back to row 5, column 80.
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

TEST(LineEditor, TextTypedTogetherEchoesAsKeysOneByOne) {
  // Up to long enough to wrap twice past the last row, which scrolls the screen; 11
  // characters end row 24 exactly.
  for (const size_t length : {0u, 1u, 11u, 12u, 91u, 200u}) {
    std::string text;
    // The alphabet does not divide 80 evenly, so neighbouring full rows differ and a shifted row
    // would show.
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    Screen together;
    Screen oneByOne;
    together.moveCursor(24, 70);
    oneByOne.moveCursor(24, 70);
    LineEditor editorTogether(together);
    LineEditor editorOneByOne(oneByOne);
    editorTogether.type(text);
    for (const char ch : text) editorOneByOne.type(static_cast<unsigned char>(ch));
    EXPECT_EQ(editorTogether.text(), text);
    EXPECT_EQ(together.cursorRow(), oneByOne.cursorRow()) << length;
    EXPECT_EQ(together.cursorColumn(), oneByOne.cursorColumn()) << length;
    // Matters for 11 and 91 characters, which end exactly in column 80 with the wrap still to
    // come.
    EXPECT_EQ(together.pastLastColumn(), oneByOne.pastLastColumn()) << length;
    for (int row = 1; row <= Screen::kRows; ++row) {
      EXPECT_EQ(together.rowText(row), oneByOne.rowText(row)) << length << ", row " << row;
      EXPECT_EQ(together.rowWidth(row), oneByOne.rowWidth(row)) << length << ", row " << row;
    }
    if (length == 200) {
      // 11 characters end row 24, 80 fill row 25 twice over, the last 29 stand on row 25.
      EXPECT_EQ(together.cursorRow(), 25);
      EXPECT_EQ(together.rowText(25).substr(0, 29), text.substr(171));
    }
  }
}

}  // namespace
}  // namespace varmikon
