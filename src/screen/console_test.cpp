/*
 * Drives a Console against a FakeTerminal, which hands out queued answers, keeps a copy of the
 * screen at the reads of a line and records the commands run. The checks look at three things: the
 * rows and cursor left on the screen, the value an answer gives, and the RunEnd thrown when the
 * run must stop. Much of the layout hangs on one flag, lineOpen: an open line makes the next
 * formatted line move down first, reading a number or text closes it, and a pause leaves it open.
 * Expected row numbers therefore depend on what was written before.
 */
#include "screen/console.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "notation/field_writer.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

// The terminal is declared before the console because members are built in declaration order and
// the Console keeps a reference to the terminal. Answers must be queued before the call that reads
// them.
class ConsoleTest : public testing::Test {
 protected:
  void answer(std::vector<std::string> lines) {
    for (auto& line : lines) terminal.addAnswer(line);
  }
  // Columns count from 1 and both ends are included. The text comes back as UTF-8, so it can be
  // compared with the literals here although the screen holds code page 866.
  std::string row(int r, int first = 1, int last = 80) {
    return rowUtf8(console.screen(), r, first, last);
  }
  int cursorRow() const { return console.screen().cursorRow(); }
  int cursorColumn() const { return console.screen().cursorColumn(); }

  FakeTerminal terminal;
  Console console{terminal};
};

// The format makes " ab". Its first blank is the carriage control and is not shown, so "ab" starts
// in column 1; with no line open the cursor does not move down first.
TEST_F(ConsoleTest, FirstLineAfterStartGoesWhereTheCursorIs) {
  console.writeLines(LineFormat(R"(1X, "ab")"));
  EXPECT_EQ(row(1, 1, 3), "ab ");
  EXPECT_TRUE(console.lineOpen());
}

// Of the 18 blanks the first is used up as carriage control and 17 fill columns 1 to 17, which
// puts the text in column 18.
TEST_F(ConsoleTest, TextAfterNBlanksStandsInColumnN) {
  console.writeLines(LineFormat(R"(18X, "ТЕКСТ")"));
  EXPECT_EQ(row(1, 18, 22), "ТЕКСТ");
  EXPECT_EQ(row(1, 1, 17), std::string(17, ' '));
}

// Two slashes part three empty lines. With a line already open each of them moves down one row,
// from row 1 to row 4.
TEST_F(ConsoleTest, TwoSlashesWithALineOpenMoveDownThreeLines) {
  console.writeLines(LineFormat(R"(1X, "abc")"));
  console.writeLines(LineFormat("/, /"));
  EXPECT_EQ(cursorRow(), 4);
  EXPECT_EQ(cursorColumn(), 1);
}

// The first empty line shows nothing and leaves the cursor on row 1, yet it opens a line; that is
// why the second one moves to row 2.
TEST_F(ConsoleTest, EmptyLineMakesANewLineOnlyWhenOneIsOpen) {
  console.writeLines(LineFormat(R"("")"));
  EXPECT_EQ(cursorRow(), 1);
  EXPECT_TRUE(console.lineOpen());
  console.writeLines(LineFormat(R"("")"));
  EXPECT_EQ(cursorRow(), 2);
}

TEST_F(ConsoleTest, CarriageControlCharacters) {
  console.writeLines(LineFormat(R"(" first")"));
  console.writeLine("0zero");  // two new lines with a line open
  EXPECT_EQ(row(3, 1, 4), "zero");
  console.writeLine("1page");  // a plain new line on the screen
  EXPECT_EQ(row(4, 1, 5), "page ");
  console.writeLine("+OVER");  // written over the start of the current line
  EXPECT_EQ(row(4, 1, 5), "OVER ");
  EXPECT_EQ(cursorRow(), 4);
  EXPECT_EQ(cursorColumn(), 5);
}

// Compare "0zero" above, which moves two rows: one to leave the open line and one for the zero.
// Here there is no line to leave, so just the second move remains.
TEST_F(ConsoleTest, ZeroWithoutAnOpenLineMakesOneNewLine) {
  console.writeLine("0x");
  EXPECT_EQ(row(2, 1, 1), "x");
}

// The "1" moves from row 1 to row 2 even with no line open, and it takes up no column: the cursor
// still stands in column 1.
TEST_F(ConsoleTest, FormFeedIsBlankedOnTheScreen) {
  console.writeLine("1");
  EXPECT_EQ(console.screen().cell(2, 1).ch, ' ');
  EXPECT_EQ(cursorRow(), 2);
  EXPECT_EQ(cursorColumn(), 1);
}

// A text line has no blank set aside for carriage control, so its own first character is taken for
// it. The "Ж" is lost, characters 2 to 80 stand in columns 1 to 79, and column 80 stays blank.
TEST_F(ConsoleTest, TextLineOf80ShowsCharacters2To80) {
  std::string line = cp("Ж");
  for (int i = 2; i <= 80; ++i) line += static_cast<char>('0' + i % 10);
  console.writeLine(line);
  EXPECT_EQ(console.screen().rowText(1, 1, 79), line.substr(1));
  EXPECT_EQ(console.screen().cell(1, 80).ch, ' ');
}

// The clear gives the cells colour 0 on background 7 (15 modulo 8), then putText recolours columns
// 5 and 6 to 13 on 0. Of "xyz", written from column 5, the "x" takes 13 on 0 and the "z" in column
// 7 takes 0 on 7. The current colours are still 13 on 0, so the "z" shows that formatted lines do
// not use them.
TEST_F(ConsoleTest, FormattedLinesTakeTheColoursOfTheCellsTheyLandOn) {
  console.setBackColor(15);
  console.setTextColor(0);
  console.clearScreen();
  console.setBackColor(0);
  console.setTextColor(13);
  console.setTextPosition(3, 5);
  console.putText("ab");
  console.setTextPosition(3, 1);
  console.writeLines(LineFormat(R"(5X, "xyz")"));
  EXPECT_EQ(console.screen().cell(3, 5), (Cell{'x', 13, 0}));
  EXPECT_EQ(console.screen().cell(3, 7), (Cell{'z', 0, 7}));
}

// Formatted lines go to the screen as they are made, one buffer reused for all: the
// screen is what writing each of the format's lines whole makes of it.
TEST(WriteLines, LinesMadeOneByOneShowAsTheWholeLinesDo) {
  struct Case {
    const char* format;
    std::vector<FieldValue> values;
  };
  const std::string longName(60, 'N');
  // The cases cover an overlong literal, empty lines at both ends, a repeated group given more
  // values than it takes in one go, trailing blanks, the carriage controls, and lines that run
  // past column 80.
  const std::vector<Case> cases = {
      {R"(1X, "ПЕРВАЯ СТРОКА ДЛИННЕЕ ШЕСТНАДЦАТИ БУКВ", /, "0", 5X, "после двух")", {}},
      {R"(/, /, 17X, "┌──────┐", /, 17X, "│ ТЕКСТ│", /, 17X, "└──────┘", /, /)", {}},
      {R"(1X, A60, 2X, I4, 2X, F7.3)", {FieldValue(longName), std::int32_t{1234}, 2.5f}},
      {R"(1X, 2(I3, 1X, F5.1, 1X))",
       {std::int32_t{1}, 1.5f, std::int32_t{2}, 2.5f, std::int32_t{3}, 3.5f, std::int32_t{4},
        4.5f}},
      {R"(1X, "строка без перевода", 40X)", {}},
      {R"("+", 3X, "поверх", /, "1", "страница", /, "", /, " ", 85X, "x")", {}},
      {R"(1X, F9.2, 90X, I2)", {123456.789f, std::int32_t{99}}},
  };
  for (const Case& c : cases) {
    const LineFormat format(c.format);
    FakeTerminal madeTerminal;
    FakeTerminal wholeTerminal;
    Console made(madeTerminal);
    Console whole(wholeTerminal);
    // The same screen twice over, so that the lines scroll and the buffer is used again.
    for (int pass = 0; pass < 2; ++pass) {
      for (int row = 0; row < 12; ++row) {
        // One console formats straight to its screen, the other is given the finished lines of
        // formatLines one at a time. Cursor and lineOpen are compared too, since a difference
        // there would shift whatever is written next.
        made.writeLines(format, c.values);
        for (const std::string& line : formatLines(format, c.values)) whole.writeLine(line);
      }
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      EXPECT_EQ(made.screen().rowText(row), whole.screen().rowText(row)) << c.format << " " << row;
    }
    EXPECT_EQ(made.screen().cursorRow(), whole.screen().cursorRow()) << c.format;
    EXPECT_EQ(made.screen().cursorColumn(), whole.screen().cursorColumn()) << c.format;
    EXPECT_EQ(made.lineOpen(), whole.lineOpen()) << c.format;
  }
}

// The held value must lie in 0 to 7 for negative input as well: -1 gives 7, whereas the C++
// remainder -1 % 8 would be -1. The clear is needed because the colour is read back from a cell.
TEST_F(ConsoleTest, BackgroundIsHeldModulo8) {
  const std::pair<int, int> cases[] = {{0, 0}, {4, 4}, {12, 4}, {15, 7}, {-1, 7}};
  for (const auto& [given, held] : cases) {
    console.setBackColor(given);
    console.clearScreen();
    EXPECT_EQ(console.screen().cell(1, 1).background, held) << given;
  }
}

// After the carriage control 85 characters remain. Eighty fill row 25, the wrap scrolls them up to
// row 24, and the last five start the new row 25.
TEST_F(ConsoleTest, LongLineWrapsAndScrolls) {
  console.setTextPosition(25, 1);
  std::string line(1 + 85, 'x');
  line[0] = ' ';
  console.writeLine(line);
  EXPECT_EQ(row(24), std::string(80, 'x'));
  EXPECT_EQ(row(25, 1, 6), "xxxxx ");
}

// A line that ends in column 80 leaves the cursor on its row; the line break before the
// next line moves one row, not two.
TEST_F(ConsoleTest, LinesOfExactly80ColumnsStandOnConsecutiveRows) {
  const std::string full = " " + std::string(80, 'x');
  console.writeLine(full);
  console.writeLine(full);
  console.writeLines(LineFormat(R"(1X, "next")"));
  EXPECT_EQ(row(1), std::string(80, 'x'));
  EXPECT_EQ(row(2), std::string(80, 'x'));
  EXPECT_EQ(row(3, 1, 4), "next");
}

// The 80 characters fill row 2, and Enter must move one row, not wrap and then move again. Reading
// has closed the line, so "B" goes on row 3 itself and the number is typed on row 4.
TEST_F(ConsoleTest, TypedLineOf80CharactersPutsTheNextPromptOnTheNextRow) {
  answer({std::string(80, 't'), "7"});
  console.writeLines(LineFormat(R"(1X, "A")"));
  console.readTextLine(80);
  EXPECT_EQ(cursorRow(), 3);
  EXPECT_EQ(cursorColumn(), 1);
  console.writeLines(LineFormat(R"(1X, "B")"));
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_EQ(row(2), std::string(80, 't'));
  EXPECT_EQ(row(3, 1, 1), "B");
  EXPECT_EQ(terminal.screensAtReads.at(1).cursorRow(), 4);
}

// The prompt leaves its line open on row 1, so input starts on row 2, and Enter moves to row 3.
// The line is closed by then: the next formatted line starts on row 3 without moving down first.
TEST_F(ConsoleTest, InputStartsOnAFreshLineAndClosesTheLine) {
  answer({"42"});
  console.writeLines(LineFormat(R"(1X, "PROMPT")"));
  std::int32_t value = 0;
  console.readNumber(value);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(row(2, 1, 3), "42 ");  // echoed at column 1 of the next row
  EXPECT_EQ(cursorRow(), 3);
  EXPECT_EQ(cursorColumn(), 1);
  EXPECT_FALSE(console.lineOpen());
  const Screen& atRead = terminal.screensAtReads.at(0);
  EXPECT_EQ(atRead.cursorRow(), 2);
  EXPECT_EQ(atRead.cursorColumn(), 1);
}

// The lines are typed in turn until one gives a number.
struct WholeAnswer {
  std::vector<std::string> lines;
  std::int32_t expected;
};

// The variable starts at 99, so an expected 99 means the answer left it alone: a leading comma or
// slash, or a repeat count with no value ("3*"). In "2*5" the 2 is a repeat count and 5 the value.
// The lowest number is written as a difference because 2147483648 does not fit a 32-bit int.
TEST(ReadNumber, WholeNumberAnswers) {
  const WholeAnswer cases[] = {
      {{"", "   ", "\t", "7"}, 7},  // empty lines are skipped
      {{"1, 2"}, 1},          {{" 12 "}, 12},       {{"+7"}, 7},      {{"-3"}, -3},
      {{"007"}, 7},           {{"5/"}, 5},          {{"2*5"}, 5},     {{","}, 99},
      {{"/5"}, 99},           {{"  , 3"}, 99},      {{"3*"}, 99},     {{"12 garbage"}, 12},
      {{"2147483647"}, 2147483647}, {{"-2147483648"}, -2147483647 - 1}, {{"\t8\t"}, 8},
  };
  for (const auto& c : cases) {
    FakeTerminal terminal(c.lines);
    Console console(terminal);
    std::int32_t value = 99;
    console.readNumber(value);
    EXPECT_EQ(value, c.expected) << c.lines.back();
    EXPECT_EQ(terminal.answersLeft(), 0u);
  }
}

struct RealAnswer {
  const char* line;
  float expected;
};

// An exponent may be written with "d" or with its sign alone: "1.2+1" is 1.2 times ten, 12. In "0,
// 12" the comma followed by a blank ends the value, giving 0, while "0,12" counts as a decimal
// comma and is refused in a later test. The start value 7.5 survives a lone comma.
TEST(ReadNumber, RealNumberAnswers) {
  const RealAnswer cases[] = {
      {"0.12", 0.12f}, {".12", 0.12f},     {"12E-2", 0.12f},  {"1", 1.0f},
      {"1.5d1", 15.0f}, {"12e-2", 0.12f},  {"1.2+1", 12.0f},  {"0, 12", 0.0f},
      {"-.5", -0.5f},  {"3*0.38", 0.38f},  {"0.38/", 0.38f},  {",", 7.5f},
  };
  for (const auto& c : cases) {
    FakeTerminal terminal({c.line});
    Console console(terminal);
    float value = 7.5f;
    console.readNumber(value);
    EXPECT_FLOAT_EQ(value, c.expected) << c.line;
  }
}

// The flag tells whether a whole or a real variable is read. "12a" fails where "12 garbage" is
// accepted, because a blank ends the number. "2147483648" is one above the largest 32-bit value,
// and "1e39" is beyond the range of a float.
TEST(ReadNumber, InvalidAnswersEndTheRunNamingTheAnswer) {
  const std::pair<const char*, bool> cases[] = {
      {"1.5", true},  {"да", true},   {"1e", false},      {"2147483648", true},
      {"1e39", false}, {"+", true},   {"0*5", true},      {"x*5", true},
      {"1..2", false}, {"E5", false}, {"12a", true},      {"--1", false},
  };
  for (const auto& [line, whole] : cases) {
    FakeTerminal terminal({line});
    Console console(terminal);
    // No Question is passed to readNumber, so the words in the error have to be found in this
    // prompt on the screen.
    console.writeLines(LineFormat(R"(10X, "*?* ВВЕДИТЕ ЧИСЛО")"));
    try {
      if (whole) {
        std::int32_t value = 0;
        console.readNumber(value);
      } else {
        float value = 0;
        console.readNumber(value);
      }
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << "accepted " << line;
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status(), 1);
      const std::string message = cp866ToUtf8(end.message());
      EXPECT_NE(message.find(std::string("\"") + line + "\""), std::string::npos) << message;
      EXPECT_EQ(message.rfind("varmikon: ответ \"", 0), 0u) << message;
      EXPECT_NE(message.find(whole ? "целое число" : "число"), std::string::npos) << message;
      // The question in its own words: no marker, no frame.
      EXPECT_NE(message.find("(вопрос \"ВВЕДИТЕ ЧИСЛО\")"), std::string::npos) << message;
    }
  }
}

// The two empty lines are skipped as no answer, and the read after them meets the end of input.
TEST(ReadNumber, EndOfInputEndsTheRun) {
  FakeTerminal terminal({"", ""});
  Console console(terminal);
  std::int32_t value = 0;
  try {
    console.readNumber(value);
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(cp866ToUtf8(end.message()).find("ввод закончился"), std::string::npos);
  }
}

TEST(ReadNumber, HugeAndBinaryLinesEndCleanly) {
  std::string huge(1 << 20, '9');
  // The length is given because the string would otherwise stop at the zero byte and become "1", a
  // valid answer.
  std::string binary("1\0\x01\x7f", 4);
  for (const auto& line : {huge, binary}) {
    FakeTerminal terminal({line});
    Console console(terminal);
    std::int32_t value = 0;
    EXPECT_THROW(console.readNumber(value), RunEnd);
  }
}

// An empty line is an answer here, giving 80 blanks, unlike in readNumber, which skips it. Tabs
// and outer blanks are kept as typed.
TEST_F(ConsoleTest, TextLineIsCutOrPaddedTo80) {
  answer({std::string(90, 'a'), "", "  tab\tand blanks  "});
  EXPECT_EQ(console.readTextLine(80), std::string(80, 'a'));
  EXPECT_EQ(console.readTextLine(80), std::string(80, ' '));
  const std::string line = console.readTextLine(80);
  EXPECT_EQ(line.substr(0, 18), "  tab\tand blanks  ");
  EXPECT_EQ(line.size(), 80u);
}

// The message goes on row 2 below the open line and the wait is on row 3. Unlike readNumber, the
// pause leaves the line open.
TEST_F(ConsoleTest, PauseShowsItsMessageAndKeepsLineOpen) {
  answer({""});
  console.writeLines(LineFormat(R"(1X, "text")"));
  console.pause(cp("  ДЛЯ ПРОДОЛЖЕНИЯ"));
  const Screen& waiting = terminal.screensAtReads.at(0);
  EXPECT_EQ(rowUtf8(waiting, 2, 1, 17), "  ДЛЯ ПРОДОЛЖЕНИЯ");
  EXPECT_EQ(waiting.cursorRow(), 3);
  EXPECT_EQ(waiting.cursorColumn(), 1);
  EXPECT_TRUE(console.lineOpen());
  // So the first line after a clear screen lands on row 2.
  console.clearScreen();
  console.writeLines(LineFormat(R"(1X, "next")"));
  EXPECT_EQ(row(2, 1, 4), "next");
}

// Trailing blanks and tabs are dropped before the length is judged, so "1  \t" counts as one
// character and is not run. A leading blank is kept and counts: " ls -l" is passed on with it.
TEST_F(ConsoleTest, PauseRunsLinesOfTwoOrMoreCharactersAsCommands) {
  answer({"", "   ", "1", "1  \t", " ls -l  ", "dir"});
  for (int i = 0; i < 6; ++i) console.pause("go");
  EXPECT_EQ(terminal.commands, (std::vector<std::string>{" ls -l", "dir"}));
}

// The line open on row 1 pushes the two empty lines to rows 2 and 3. Without it the box stands one
// row higher, as in the decimal comma test below.
TEST_F(ConsoleTest, ChangeQuestionBoxAndAnswer) {
  answer({"1"});
  console.writeLines(LineFormat(R"(1X, "x")"));
  EXPECT_EQ(console.askChange(), 1);
  const Screen& asked = terminal.screensAtReads.at(0);
  // Two empty lines, the box on rows 4-7 in columns 17 to 64, two empty lines, the answer.
  EXPECT_EQ(rowUtf8(asked, 3), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(asked, 4, 17, 64), "┌──────────────────────────────────────────────┐");
  EXPECT_EQ(rowUtf8(asked, 5, 17, 64), "│        ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │");
  EXPECT_EQ(rowUtf8(asked, 6, 17, 64), "│  ЕСЛИ ДА -  ВВЕДИТЕ 1, ЕСЛИ НЕТ - ВВЕДИТЕ 0  │");
  EXPECT_EQ(rowUtf8(asked, 7, 17, 64), "└──────────────────────────────────────────────┘");
  EXPECT_EQ(rowUtf8(asked, 9), std::string(80, ' '));
  EXPECT_EQ(asked.cursorRow(), 10);
  EXPECT_EQ(asked.cursorColumn(), 1);
}

TEST_F(ConsoleTest, FinishEndsAnOpenLine) {
  console.writeLines(LineFormat(R"(1X, "x")"));
  console.finish();
  EXPECT_EQ(cursorRow(), 2);
  EXPECT_FALSE(console.lineOpen());
}

}  // namespace
}  // namespace varmikon

namespace varmikon {
namespace {

// Nothing else is on the screen, so the words quoted are those of the box, without its frame and
// padding and without the second line that explains the answers.
TEST(ReadNumber, ErrorAtTheChangeQuestionNamesItsWords) {
  FakeTerminal terminal({"да"});
  Console console(terminal);
  try {
    console.askChange();
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(cp866ToUtf8(end.message()),
              "varmikon: ответ \"да\" - не целое число (вопрос \"ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?\")");
  }
}

}  // namespace
}  // namespace varmikon

namespace varmikon {
namespace {

// The callback just records the refusal line, where a real one would draw the question again.
// Reading then goes on to the second answer, which sets the value.
TEST(ReadNumber, DecimalCommaIsRefusedAndTheQuestionPutAgain) {
  FakeTerminal terminal({"0,12", "0.12"});
  Console console(terminal);
  std::vector<std::string> refusals;
  const Question question{"", [&](std::string_view line) { refusals.emplace_back(line); }};
  float value = 7.5f;
  console.readNumber(value, question);
  EXPECT_FLOAT_EQ(value, 0.12f);
  // An assertion that stops the test, since the next check indexes the first element.
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_EQ(cp866ToUtf8(refusals[0]),
            std::string(10, ' ') + "*!* ДРОБНУЮ ЧАСТЬ ОТДЕЛЯЙТЕ ТОЧКОЙ: 0.12");
}

// After "1,5" on row 9 the line is closed, so the refusal lands on row 10 without a gap. Two empty
// lines and the frame top take rows 11 to 13, which puts the question on row 14. A whole number
// gets its own refusal wording, different from that for a real one.
TEST(ReadNumber, DecimalCommaAtTheChangeQuestionShowsTheBoxAgain) {
  FakeTerminal terminal({"1,5", "0"});
  Console console(terminal);
  EXPECT_EQ(console.askChange(), 0);
  const Screen& again = terminal.screensAtReads.at(1);
  // The box on rows 3-6, the answer on row 9, the refusal on row 10, the box again below.
  EXPECT_EQ(rowUtf8(again, 9, 1, 3), "1,5");
  EXPECT_EQ(rowUtf8(again, 10, 1, 55),
            std::string(9, ' ') + "*!* ЗДЕСЬ НУЖНО ЦЕЛОЕ ЧИСЛО, БЕЗ ДРОБНОЙ ЧАСТИ");
  EXPECT_EQ(rowUtf8(again, 14, 17, 64), "│        ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │");
}

// With no answers queued, the first read already meets the end of input. An ordinary pause throws
// and quotes its message without the leading blanks; the last pause returns and runs no command.
TEST(Pause, EndOfInputEndsTheRunButNotAtTheLastPause) {
  FakeTerminal terminal;
  Console console(terminal);
  try {
    console.pause(cp("  ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\""));
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(cp866ToUtf8(end.message()),
              "varmikon: ввод закончился, а программа ждала нажатия ENTER "
              "(пауза \"ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\"\")");
  }
  EXPECT_NO_THROW(console.lastPause(cp("  HАЖМИТЕ ENTER")));
  EXPECT_TRUE(terminal.commands.empty());
}

}  // namespace
}  // namespace varmikon
