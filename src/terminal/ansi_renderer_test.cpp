/*
 * Checks the bytes the renderer sends in two ways. Small edits are compared with the exact string
 * expected, so a needless move or colour code fails as surely as a missing one. Larger screens are
 * checked by feeding the bytes to an AnsiScreen and comparing it with the model, which leaves the
 * renderer free in how it draws. The exact strings hold only because a first frame was drawn
 * before them: it leaves the pen light grey on black and the terminal's cursor where the model has
 * its own.
 */
#include "terminal/ansi_renderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "codepage/testing/case_name.h"
#include "terminal/testing/ansi_screen.h"

namespace varmikon {
namespace {

const TerminalCodec kUtf8("UTF-8");

// A terminal that shows something else everywhere, so a full drawing has to cover it all.
AnsiScreen scribbledTerminal() {
  AnsiScreen terminal;
  std::string scribble = "\x1b[95;43m";
  for (int row = 1; row <= Screen::kRows; ++row) {
    scribble += "\x1b[" + std::to_string(row) + ";1H" + std::string(Screen::kColumns, '#');
  }
  terminal.apply(scribble);
  return terminal;
}

// Leaves the model's cursor just after the text, where the terminal's stands once that text is
// drawn last, so the exact strings below need no closing move.
void putAt(Screen& screen, int row, int column, std::string_view text, int textColour = 7,
           int background = 0) {
  screen.moveCursor(row, column);
  for (const char c : text) {
    screen.putColored(static_cast<unsigned char>(c), static_cast<std::uint8_t>(textColour),
                      static_cast<std::uint8_t>(background));
  }
}

// A screen and a renderer whose first frame has been drawn.
class DrawnScreen : public ::testing::Test {
 protected:
  void SetUp() override { renderer.frame(screen); }
  Screen screen;
  AnsiRenderer renderer{kUtf8};
};

TEST(AnsiRendererTest, FirstFrameDrawsEveryCellAndTheCursor) {
  Screen screen;
  screen.clear(15, 4);
  putAt(screen, 1, 1, "TOP LEFT", 14, 1);
  // Seven characters from column 73 end in column 79, so the corner cell in column 80 still comes
  // from the clear, and the drawing has to reach it without scrolling the terminal.
  putAt(screen, 25, 73, "BOTTOM.", 10, 0);
  putAt(screen, 12, 30, "\xDA\xC4\xBF \x80\x81\x82", 11, 7);
  screen.moveCursor(20, 5);
  AnsiRenderer renderer(kUtf8);
  AnsiScreen terminal = scribbledTerminal();
  terminal.apply(renderer.frame(screen));
  EXPECT_EQ(terminal.differenceFrom(screen), "");
  EXPECT_TRUE(terminal.cursorVisible());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(terminal.unknown().empty()) << terminal.unknown().front();
}

TEST_F(DrawnScreen, UnchangedFrameSendsNothing) { EXPECT_EQ(renderer.frame(screen), ""); }

TEST_F(DrawnScreen, CursorMoveAloneSendsOnlyTheMove) {
  screen.moveCursor(12, 7);
  EXPECT_EQ(renderer.frame(screen), "\x1b[12;7H");
  EXPECT_EQ(renderer.frame(screen), "");
}

TEST_F(DrawnScreen, ChangedCellSendsOnlyThatCell) {
  putAt(screen, 10, 40, "X");  // the model's cursor ends right after it, as the terminal's
  EXPECT_EQ(renderer.frame(screen), "\x1b[10;40HX");
}

TEST_F(DrawnScreen, DistantChangesInARowSkipTheCellsBetween) {
  putAt(screen, 5, 10, "A");
  putAt(screen, 5, 60, "B");
  // After A the cursor stands in column 11, and 60 - 11 = 49 columns forward reach B. The jump
  // takes five bytes where drawing the blanks would take 49.
  EXPECT_EQ(renderer.frame(screen), "\x1b[5;10HA\x1b[49CB");
}

TEST_F(DrawnScreen, ANarrowGapIsDrawnOverRatherThanJumped) {
  putAt(screen, 5, 10, "A");
  putAt(screen, 5, 12, "B");
  // Column 11 has not changed, but its blank costs one byte, and the shortest move forward, ESC [
  // C, costs three.
  EXPECT_EQ(renderer.frame(screen), "\x1b[5;10HA B");
}

// A write in column 80 leaves the cursor's place in doubt: many terminals hold it there until the
// next character wraps. The move to row 8 is therefore explicit; its column is left out because it
// defaults to 1.
TEST_F(DrawnScreen, AfterTheLastColumnTheCursorIsPlacedAgain) {
  putAt(screen, 7, 79, "AB");
  putAt(screen, 8, 1, "C");
  EXPECT_EQ(renderer.frame(screen), "\x1b[7;79HAB\x1b[8HC");
}

TEST_F(DrawnScreen, TypingAtTheCursorSendsJustTheCharacters) {
  screen.moveCursor(3, 1);
  renderer.frame(screen);
  screen.put('4');
  // The put goes where both cursors already stand, so neither a move nor a colour is sent; the
  // second put relies on the renderer having counted the step to the right.
  EXPECT_EQ(renderer.frame(screen), "4");
  screen.put('2');
  EXPECT_EQ(renderer.frame(screen), "2");
}

struct ColourCase {
  int text;
  int background;
  const char* sgr;  // what must come before the character; empty when the pen is right
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColourCase.
void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << "text " << c.text << " on " << c.background;
}

// In both tables the lowest and the third bit of a colour change places: 3 becomes 6, so text code
// 36, and 12 is 8 + 4, which becomes bright 1, so code 91.
class RendererColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RendererColourTest, CellColoursBecomeTheirSgrCodes) {
  const ColourCase& c = GetParam();
  Screen screen;  // light grey on black, which the first frame leaves in the pen
  AnsiRenderer renderer(kUtf8);
  renderer.frame(screen);
  putAt(screen, 2, 2, "A", c.text, c.background);
  EXPECT_EQ(renderer.frame(screen), std::string("\x1b[2;2H") + c.sgr + "A");
}

std::string colourCaseName(const testing::TestParamInfo<ColourCase>& info) {
  return caseName("Text", info.param.text, "On", info.param.background);
}

// The program's palette by name, and the terminal's codes for the same colours.
INSTANTIATE_TEST_SUITE_P(SixteenTextColours, RendererColourTest,
                         ::testing::Values(ColourCase{0, 0, "\x1b[30m"},  // black
                                           ColourCase{1, 0, "\x1b[34m"},  // blue
                                           ColourCase{2, 0, "\x1b[32m"},  // green
                                           ColourCase{3, 0, "\x1b[36m"},  // cyan
                                           ColourCase{4, 0, "\x1b[31m"},  // red
                                           ColourCase{5, 0, "\x1b[35m"},  // magenta
                                           ColourCase{6, 0, "\x1b[33m"},  // brown
                                           ColourCase{7, 0, ""},  // light grey, already the pen
                                           ColourCase{8, 0, "\x1b[90m"},    // dark grey
                                           ColourCase{9, 0, "\x1b[94m"},    // light blue
                                           ColourCase{10, 0, "\x1b[92m"},   // light green
                                           ColourCase{11, 0, "\x1b[96m"},   // light cyan
                                           ColourCase{12, 0, "\x1b[91m"},   // light red
                                           ColourCase{13, 0, "\x1b[95m"},   // light magenta
                                           ColourCase{14, 0, "\x1b[93m"},   // yellow
                                           ColourCase{15, 0, "\x1b[97m"}),  // white
                         colourCaseName);

// With text 7 only the background differs from the pen, so one parameter goes out; the last two
// cases change both, and the text parameter comes first in one joined sequence.
INSTANTIATE_TEST_SUITE_P(EightBackgrounds, RendererColourTest,
                         ::testing::Values(ColourCase{7, 1, "\x1b[44m"},      // blue
                                           ColourCase{7, 2, "\x1b[42m"},      // green
                                           ColourCase{7, 3, "\x1b[46m"},      // cyan
                                           ColourCase{7, 4, "\x1b[41m"},      // red
                                           ColourCase{7, 5, "\x1b[45m"},      // magenta
                                           ColourCase{7, 6, "\x1b[43m"},      // brown
                                           ColourCase{7, 7, "\x1b[47m"},      // light grey
                                           ColourCase{15, 4, "\x1b[97;41m"},  // white on red
                                           ColourCase{0, 7, "\x1b[30;47m"}),  // black on light grey
                         colourCaseName);

TEST_F(DrawnScreen, PenIsSetOnceForARunOfOneColour) {
  putAt(screen, 4, 1, "ABC", 14, 1);
  putAt(screen, 4, 4, "d", 7, 0);
  // The d directly follows the C, so only the pen changes between them. Going back to the default
  // colours is spelt out as 37;40, like a change to any other pair.
  EXPECT_EQ(renderer.frame(screen), "\x1b[4H\x1b[93;44mABC\x1b[37;40md");
}

struct GlyphCase {
  unsigned char cp866;
  const char* shown;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << "byte " << int{c.cp866}; }

class RendererGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(RendererGlyphTest, CodePage866CellsAreSentInUtf8) {
  Screen screen;
  AnsiRenderer renderer(kUtf8);
  renderer.frame(screen);
  screen.moveCursor(3, 3);
  screen.put(GetParam().cp866);
  EXPECT_EQ(renderer.frame(screen), std::string("\x1b[3;3H") + GetParam().shown);
}

// The renderer compares cells, not what they look like, so a control byte in place of a blank is
// still sent, as one space. Sent raw, 0x1B would begin an escape sequence instead of filling a
// column.
INSTANTIATE_TEST_SUITE_P(BoxLettersAndControls, RendererGlyphTest,
                         ::testing::Values(GlyphCase{0xDA, "\xE2\x94\x8C"},  // ┌
                                           GlyphCase{0xC4, "\xE2\x94\x80"},  // ─
                                           GlyphCase{0xBF, "\xE2\x94\x90"},  // ┐
                                           GlyphCase{0xB3, "\xE2\x94\x82"},  // │
                                           GlyphCase{0xC0, "\xE2\x94\x94"},  // └
                                           GlyphCase{0xD9, "\xE2\x94\x98"},  // ┘
                                           GlyphCase{0xC9, "\xE2\x95\x94"},  // ╔
                                           GlyphCase{0xB0, "\xE2\x96\x91"},  // ░
                                           GlyphCase{0xDB, "\xE2\x96\x88"},  // █
                                           GlyphCase{0x80, "\xD0\x90"},      // А
                                           GlyphCase{0x9F, "\xD0\xAF"},      // Я
                                           GlyphCase{0xE0, "\xD1\x80"},      // р
                                           GlyphCase{0xF0, "\xD0\x81"},      // Ё
                                           GlyphCase{0xFC, "\xE2\x84\x96"},  // №
                                           GlyphCase{0xF8, "\xC2\xB0"},      // °
                                           GlyphCase{0x07, " "},  // a bell shows as a blank
                                           GlyphCase{0x1B, " "},  // so does an escape
                                           GlyphCase{0x0C, " "}),
                         [](const auto& info) {
                           return caseName("Byte", int{info.param.cp866});
                         });  // and a form feed

TEST(AnsiRendererTest, OtherEncodingsGoThroughTheCodec) {
  Screen screen;
  // The codec is a temporary that is gone after this statement, so the renderer may keep no
  // reference to it; what it holds is a string for each of the 256 byte values.
  AnsiRenderer renderer{TerminalCodec("KOI8-R")};
  renderer.frame(screen);
  putAt(screen, 1, 1, "\x80\xDA\xFC");  // А ┌ № (KOI8-R has no №)
  EXPECT_EQ(renderer.frame(screen), "\xE1\x82?");
}

TEST_F(DrawnScreen, InvalidatedRendererDrawsEverythingAgain) {
  putAt(screen, 6, 6, "SOMETHING", 13, 2);
  renderer.frame(screen);
  renderer.invalidate();
  AnsiScreen terminal = scribbledTerminal();
  terminal.apply(renderer.frame(screen));
  EXPECT_EQ(terminal.differenceFrom(screen), "");
}

TEST_F(DrawnScreen, RedrawAllShowsTheLastFrameOnALostTerminal) {
  putAt(screen, 9, 20, "KEPT", 12, 3);
  renderer.frame(screen);
  AnsiScreen terminal = scribbledTerminal();
  // redrawAll() gets no screen: it draws from the renderer's own copy of the last frame. The empty
  // frame afterwards shows that the redrawing left that copy and the cursor in step with the
  // model.
  terminal.apply(renderer.redrawAll());
  EXPECT_EQ(terminal.differenceFrom(screen), "");
  EXPECT_EQ(renderer.frame(screen), "");
}

// Many frames of random edits, each applied to a terminal that only ever sees the
// renderer's bytes: the terminal must show the model after every frame.
TEST(AnsiRendererTest, TerminalFollowsTheModelThroughRandomEdits) {
  // The seed is fixed so that a failure comes back when the same build runs again. Another
  // compiler or library may give other edits, as the standard leaves the distribution's algorithm
  // open.
  std::mt19937 random(20240601);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Screen screen;
  AnsiRenderer renderer(kUtf8);
  AnsiScreen terminal = scribbledTerminal();
  for (int frame = 0; frame < 400; ++frame) {
    for (int edit = pick(0, 6); edit > 0; --edit) {
      switch (pick(0, 9)) {
        case 0:
          screen.clear(static_cast<std::uint8_t>(pick(0, 15)), static_cast<std::uint8_t>(pick(0, 7)));
          break;
        case 1:
          screen.moveCursor(Screen::kRows, pick(1, Screen::kColumns));
          screen.lineFeed();  // scrolls
          break;
        case 2:
          screen.moveCursor(pick(1, Screen::kRows), pick(1, Screen::kColumns));
          break;
        case 3:
          screen.put(static_cast<unsigned char>(pick(0, 255)));
          break;
        default: {
          screen.moveCursor(pick(1, Screen::kRows), pick(1, Screen::kColumns));
          const int text = pick(0, 15);
          const int background = pick(0, 7);
          // Thirty characters starting beyond column 51 do not fit in the row, so runs also meet
          // the right edge and, in row 25, the corner.
          for (int n = pick(1, 30); n > 0; --n) {
            screen.putColored(static_cast<unsigned char>(pick(0x20, 0xFF)),
                              static_cast<std::uint8_t>(pick(0, 3) == 0 ? pick(0, 15) : text),
                              static_cast<std::uint8_t>(background));
          }
        }
      }
    }
    terminal.apply(renderer.frame(screen));
    // Stops at the first frame that differs, since later frames would start from a terminal that
    // is already wrong.
    ASSERT_EQ(terminal.differenceFrom(screen), "") << "after frame " << frame;
  }
  EXPECT_TRUE(terminal.unknown().empty()) << terminal.unknown().front();
}

}  // namespace
}  // namespace varmikon
