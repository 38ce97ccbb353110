/*
 * Checks the text made from a screen in two ways: against literal strings for small screens, and
 * against wholeText, a plain row-by-row conversion, for busy ones. The second way guards the rows
 * a ScreenText keeps between calls: a text is made once to fill them, the screen is edited or
 * swapped, and the next text must equal a fresh conversion. One converter has to serve all the
 * calls of such a test, since screenText makes a new one each time and so has no earlier rows to
 * take.
 */
#include "terminal/screen_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "codepage/cp866.h"
#include "screen/line_editor.h"

namespace varmikon {
namespace {

// Puts text given in UTF-8 on the screen from a row and column counted from 1. After cp each
// character is one byte and takes one cell, so columns count characters, not UTF-8 bytes.
void write(Screen& screen, int row, int column, const std::string& utf8) {
  screen.moveCursor(row, column);
  for (const char c : cp(utf8)) screen.putColored(static_cast<unsigned char>(c), 7, 0);
}

TEST(ScreenText, RowsCutAtTheirLastCharacterAndAtTheLastRowWithText) {
  Screen screen;
  write(screen, 1, 3, "ГОРОД  Москва");
  write(screen, 3, 1, "┌──┐");
  // The far end of the row: 4 box characters, 75 blanks and this one make 80 columns, so the
  // blanks between must stay.
  write(screen, 3, 80, "x");
  write(screen, 5, 10, "   ");  // blanks only: the text ends at row 3
  EXPECT_EQ(screenText(screen, TerminalCodec("UTF-8")),
            "  ГОРОД  Москва\n\n┌──┐" + std::string(75, ' ') + "x\n");
}

TEST(ScreenText, BlankScreenIsNoText) {
  // With no row of text, even the line feeds of the 25 blank rows are left out.
  EXPECT_EQ(screenText(Screen(), TerminalCodec("UTF-8")), "");
}

TEST(ScreenText, ControlCharactersShowAsBlanksAndAreCutAtTheEnd) {
  Screen screen;
  screen.moveCursor(2, 1);
  for (const int c : {0x61, 0x0C, 0x62, 0x07, 0x1B}) {  // a, form feed, b, bell, Esc
    screen.putColored(static_cast<unsigned char>(c), 7, 0);
  }
  // The form feed stands between letters and stays as a blank; the bell and Esc end the row and
  // are cut. Row 1 is blank but comes before text, so it keeps its line feed.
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
  // Each Ж is two bytes in UTF-8, so a row is 161 bytes with its line feed and the screen 4025.
  ASSERT_EQ(text.of(first).size(), 25u * (80u * 2u + 1u));
  Screen second;
  write(second, 2, 2, "ок");
  EXPECT_EQ(text.of(second), "\n ок\n");
}

// The screen converted row by row from its cells, as the transcript shows it: what a
// converter that keeps rows must give.
std::string wholeText(const Screen& screen, const TerminalCodec& codec) {
  std::string text;
  size_t upToLastText = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = codec.toTerminal(screen.rowText(row));
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
    // Blank rows add their line feeds to the text but do not move this mark, so those after the
    // last row with text are dropped at the return.
    if (!line.empty()) upToLastText = text.size();
  }
  return text.substr(0, upToLastText);
}

// A screen of the dialog: a box, lines of text and blank rows between them.
Screen busyScreen() {
  Screen screen;
  write(screen, 2, 17, "┌──────────────┐");
  write(screen, 3, 17, "│  ВЫ ХОТИТЕ ? │");
  write(screen, 4, 17, "└──────────────┘");
  // Each of these rows starts at a column of its own, 9 for row 8 up to 25 for row 24, so a kept
  // row taken for the wrong one changes the text.
  for (int row = 8; row <= 24; row += 2) write(screen, row, 1 + row, "РАЙОН СТРОИТЕЛЬСТВА");
  write(screen, 25, 60, "*?* ВВЕДИТЕ");
  return screen;
}

void typeLine(Screen& screen, const std::string& utf8) {
  LineEditor editor(screen);
  editor.type(std::string_view(cp(utf8)));
  editor.finish();
}

struct Edit {
  // Becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  std::function<void(Screen&)> apply;
};

class ScreenTextAfterAnEdit : public testing::TestWithParam<Edit> {};

// The converter keeps the rows of the screen it converted last; after each edit, and after
// the same edit again, its text is the whole screen's converted afresh.
TEST_P(ScreenTextAfterAnEdit, IsTheWholeScreenConvertedAfresh) {
  const TerminalCodec codec("UTF-8");
  ScreenText text(codec);
  Screen screen = busyScreen();
  // This first call fills the kept rows; without it the first edit would be converted with nothing
  // to reuse.
  ASSERT_EQ(text.of(screen), wholeText(screen, codec));
  // In the second round the rows kept are those of the first, some of them copied there
  // themselves, and the two buffers have changed places.
  for (int round = 1; round <= 2; ++round) {
    GetParam().apply(screen);
    EXPECT_EQ(text.of(screen), wholeText(screen, codec)) << "round " << round;
  }
}

// The columns are chosen against busyScreen: row 8 has its 19 characters in columns 9 to 27, so
// eight blanks from column 20 shorten it to 11, while of the 14 characters from column 75 only 6
// fit up to column 80.
INSTANTIATE_TEST_SUITE_P(
    Edits, ScreenTextAfterAnEdit,
    testing::Values(Edit{"TextOnOneRow", [](Screen& s) { write(s, 10, 5, "ГОРОД  Москва"); }},
                    Edit{"TextOnABlankRow", [](Screen& s) { write(s, 9, 1, "x"); }},
                    Edit{"BlanksOverTheEndOfARow", [](Screen& s) { write(s, 8, 20, "        "); }},
                    Edit{"SameTextOverItself",
                         [](Screen& s) { write(s, 8, 9, "РАЙОН СТРОИТЕЛЬСТВА"); }},
                    Edit{"TextPastColumn80", [](Screen& s) { write(s, 12, 75, "ПЕРЕНОС СТРОКИ"); }},
                    Edit{"BoxDrawing",
                         [](Screen& s) {
                           write(s, 2, 17, "╔══════════════╗");
                           // One changed cell is enough to make the kept text of the row stale.
                           write(s, 3, 17, "║");
                         }},
                    Edit{"Clear", [](Screen& s) { s.clear(7, 0); }},
                    Edit{"ClearInOtherColours", [](Screen& s) { s.clear(15, 1); }},
                    Edit{"ClearAndTextAtTheTop",
                         [](Screen& s) {
                           s.clear(7, 0);
                           write(s, 1, 1, "ТИТУЛ");
                         }},
                    Edit{"ScrollOneRow",
                         [](Screen& s) {
                           s.moveCursor(25, 1);
                           s.newLine();
                         }},
                    Edit{"TypedAnswerAndScroll",
                         [](Screen& s) {
                           s.moveCursor(25, 1);
                           typeLine(s, "0.38");
                         }},
                    Edit{"ScrollSeveralRowsWithText",
                         [](Screen& s) {
                           s.moveCursor(25, 1);
                           // Rows that stay move up by four: once one is found four rows further
                           // down in the earlier text, the next is looked for at that same
                           // distance.
                           for (int line = 0; line < 4; ++line) {
                             s.newLine();
                             s.putText(cp("ТОЛЩИНА СЛОЯ"));
                           }
                         }},
                    Edit{"ScrollOffTheWholeScreen",
                         [](Screen& s) {
                           s.moveCursor(25, 1);
                           // More line feeds than the 25 rows, so nothing of the old text may
                           // remain.
                           for (int line = 0; line < 30; ++line) s.newLine();
                         }},
                    Edit{"TypedAndErased",
                         [](Screen& s) {
                           // Three characters from column 79 run past column 80, so the erasing
                           // starts beyond the row's end.
                           s.moveCursor(20, 79);
                           LineEditor editor(s);
                           editor.type(std::string_view("123"));
                           editor.erase();
                           editor.erase();
                         }},
                    Edit{"ControlCharacters",
                         [](Screen& s) {
                           s.moveCursor(14, 70);
                           s.putText(
                               "a\x0C"
                               "b\x07");
                         }},
                    Edit{"NoChange", [](Screen&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A converter handed one screen and then another keeps the rows of neither for the other.
TEST(ScreenText, ScreensTakenInTurnAreEachConvertedWhole) {
  const TerminalCodec codec("UTF-8");
  ScreenText text(codec);
  Screen first = busyScreen();
  Screen second;
  write(second, 10, 1, "ДРУГОЙ ЭКРАН");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(text.of(first), wholeText(first, codec));
    EXPECT_EQ(text.of(second), wholeText(second, codec));
    write(first, 8 + round, 3, "ещё");
    // Row 10 of the copy may be taken from the text just made for the second screen, but row 11,
    // written after the copying, must not be.
    Screen copy = second;  // a copy holds the same rows under the same marks
    write(copy, 11, 1, "копия");
    EXPECT_EQ(text.of(copy), wholeText(copy, codec));
  }
}

// Every byte of the code page on the screen, in the tables of both kinds of encoding.
TEST(ScreenText, EveryCharacterAsTheCodecShowsIt) {
  Screen screen;
  screen.moveCursor(2, 1);
  for (int byte = 0; byte < 256; ++byte) screen.putColored(static_cast<unsigned char>(byte), 7, 0);
  // The UTF-8 table is built from utf8Of and the other through toTerminal, while wholeText uses
  // toTerminal for both, so the two ways must agree.
  for (const char* encoding : {"UTF-8", "KOI8-R"}) {
    const TerminalCodec codec(encoding);
    EXPECT_EQ(screenText(screen, codec), wholeText(screen, codec)) << encoding;
  }
}

TEST(ScreenText, KeptRowsInASingleByteEncoding) {
  const TerminalCodec codec("KOI8-R");
  ScreenText text(codec);
  Screen screen = busyScreen();
  ASSERT_EQ(text.of(screen), wholeText(screen, codec));
  // A row with new text and a scroll come before one call, so a fresh conversion and moved rows
  // meet in the same text.
  write(screen, 9, 3, "АЯ ок");
  screen.moveCursor(25, 1);
  screen.newLine();
  EXPECT_EQ(text.of(screen), wholeText(screen, codec));
}

}  // namespace
}  // namespace varmikon
