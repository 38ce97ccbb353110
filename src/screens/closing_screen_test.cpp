#include "screens/closing_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

const std::string kFinished = "           РАСЧЕТ ЗАКОНЧЕН            ";  // 11 + 15 + 12
// 55 characters: 11 blanks, the 34 of "PEЗУЛЬТАТ - В ФАЙЛЕ OUT.  HАЖМИТЕ ", a quotation
// mark, " ENTER ", a quotation mark and a blank; "P", "E", "OUT", "H", "ENTER" are Latin.
const std::string kMessage = std::string(11, ' ') + "PEЗУЛЬТАТ - В ФАЙЛЕ OUT.  HАЖМИТЕ " +
                             "\"" + " ENTER " + "\"" + " ";

TEST(ClosingScreen, FinishedInWhiteOnRedAndThePauseBelow) {
  FakeTerminal term({""});
  Console console(term);
  console.setTextPosition(11, 1);
  console.putText(cp("stale text"));  // gone after the clear
  showClosingScreen(console);
  ASSERT_EQ(term.screensAtReads.size(), 1u);
  const Screen& screen = term.screensAtReads[0];
  EXPECT_EQ(rowUtf8(screen, 11), std::string(11, ' ') + kFinished + std::string(31, ' '));
  for (int column = 12; column <= 49; ++column) {
    EXPECT_EQ(screen.cell(11, column).text, 15) << "column " << column;
    EXPECT_EQ(screen.cell(11, column).background, 4) << "column " << column;  // 12 shows red
  }
  // The clear was in the colours before, grey on black.
  EXPECT_EQ(screen.cell(11, 11), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.cell(11, 50), (Cell{' ', 7, 0}));
  // "/, /" with no line open ends on row 13; the pause's new line puts the message on 14.
  EXPECT_EQ(rowUtf8(screen, 14), kMessage + std::string(25, ' '));
  EXPECT_EQ(screen.cell(14, 12).text, 7);
  for (const int row : {12, 13, 15}) EXPECT_EQ(rowUtf8(screen, row), std::string(80, ' '));
  EXPECT_EQ(screen.cursorRow(), 15);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(term.answersLeft(), 0u);
}

// After a stage that left a line open (the single-layer thickness stage ends on a pause),
// "/, /" makes three new lines and the message stands on row 15.
TEST(ClosingScreen, MessageOneRowLowerWhenALineIsOpen) {
  FakeTerminal term({""});
  Console console(term);
  console.writeLines(LineFormat(R"(1X, "x")"));
  showClosingScreen(console);
  ASSERT_EQ(term.screensAtReads.size(), 1u);
  EXPECT_EQ(rowUtf8(term.screensAtReads[0], 11, 12, 49), kFinished);
  EXPECT_EQ(rowUtf8(term.screensAtReads[0], 15), kMessage + std::string(25, ' '));
  EXPECT_EQ(rowUtf8(term.screensAtReads[0], 14), std::string(80, ' '));
}

}  // namespace
}  // namespace varmikon
