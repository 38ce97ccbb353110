#include "terminal/screen_text.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

void write(Screen& screen, int row, int column, const std::string& utf8) {
  screen.moveCursor(row, column);
  for (const char c : cp(utf8)) screen.putColored(static_cast<unsigned char>(c), 7, 0);
}

TEST(ScreenText, RowsCutAtTheirLastCharacterAndAtTheLastRowWithText) {
  Screen screen;
  write(screen, 1, 3, "ГОРОД  Москва");
  write(screen, 3, 1, "┌──┐");
  write(screen, 3, 80, "x");
  write(screen, 5, 10, "   ");  // blanks only: the text ends at row 3
  EXPECT_EQ(screenText(screen, TerminalCodec("UTF-8")),
            "  ГОРОД  Москва\n\n┌──┐" + std::string(75, ' ') + "x\n");
}

TEST(ScreenText, BlankScreenIsNoText) {
  EXPECT_EQ(screenText(Screen(), TerminalCodec("UTF-8")), "");
}

TEST(ScreenText, ControlCharactersShowAsBlanksAndAreCutAtTheEnd) {
  Screen screen;
  screen.moveCursor(2, 1);
  for (const int c : {0x61, 0x0C, 0x62, 0x07, 0x1B}) {  // a, form feed, b, bell, Esc
    screen.putColored(static_cast<unsigned char>(c), 7, 0);
  }
  EXPECT_EQ(screenText(screen, TerminalCodec("UTF-8")), "\na b\n");
}

TEST(ScreenText, SingleByteTerminalGetsItsOwnEncoding) {
  Screen screen;
  write(screen, 1, 1, "АЯ ок");
  EXPECT_EQ(screenText(screen, TerminalCodec("KOI8-R")), "\xE1\xF1 \xCF\xCB\n");
}

// The buffer is kept from screen to screen: a shorter screen after a longer one keeps
// nothing of it.
TEST(ScreenText, NextScreenReplacesTheTextBefore) {
  ScreenText text(TerminalCodec("UTF-8"));
  Screen first;
  std::string row80;
  for (int column = 1; column <= Screen::kColumns; ++column) row80 += "Ж";
  for (int row = 1; row <= Screen::kRows; ++row) write(first, row, 1, row80);
  ASSERT_EQ(text.of(first).size(), 25u * (80u * 2u + 1u));
  Screen second;
  write(second, 2, 2, "ок");
  EXPECT_EQ(text.of(second), "\n ок\n");
}

}  // namespace
}  // namespace varmikon
