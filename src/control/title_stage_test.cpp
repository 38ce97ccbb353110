#include "control/run_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

constexpr std::string_view kStartMessage = R"(    ДЛЯ HАЧАЛА РАБОТЫ HАЖМИТЕ КЛАВИШУ "ENTER")";
constexpr std::string_view kContinueMessage =
    R"(                  ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ "ENTER" )";
constexpr std::string_view kDoubleLine = "═════════════════════════════════════════════";

// The characters of a whole screen as the texts are placed on it, in code page 866.
class ExpectedScreen {
 public:
  ExpectedScreen() : rows_(Screen::kRows, std::string(Screen::kColumns, ' ')) {}
  ExpectedScreen& put(int row, int column, std::string_view utf8) {
    const std::string text = cp(utf8);
    rows_[row - 1].replace(column - 1, text.size(), text);
    return *this;
  }
  std::string row(int row) const { return cp866ToUtf8(rows_[row - 1]); }

 private:
  std::vector<std::string> rows_;
};

// Compares every row but those from skipFirst to skipLast.
void expectRows(const Screen& screen, const ExpectedScreen& expected, int skipFirst = 0,
                int skipLast = -1) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (row >= skipFirst && row <= skipLast) continue;
    EXPECT_EQ(rowUtf8(screen, row), expected.row(row)) << "row " << row;
  }
}

void expectColors(const Screen& screen, int row, int first, int last, int text, int back) {
  for (int column = first; column <= last; ++column) {
    EXPECT_EQ(screen.cell(row, column).text, text) << "row " << row << ", column " << column;
    EXPECT_EQ(screen.cell(row, column).background, back)
        << "row " << row << ", column " << column;
  }
}

// A cell no text was written to since a clear in grey on black.
const Cell kUnwritten{' ', 7, 0};

// The title screen while its pause waits: one row up from where the texts were placed.
ExpectedScreen titleScreen() {
  ExpectedScreen screen;
  screen.put(2, 29, "КАФЕДРА АРХИТЕКТУРЫ КРОЗ")
      .put(4, 36, "ПРОГРАММА")
      .put(6, 18, kDoubleLine)
      .put(15, 18, kDoubleLine)
      .put(17, 16, "ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ")
      .put(17, 41, " ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ")
      .put(19, 5, "УЧЕБНАЯ ПРОГРАММА КАФЕДРЫ АРХИТЕКТУРЫ")
      .put(21, 42, "          ВЕРСИЯ 1.0  2026           ")
      .put(24, 1, kStartMessage);
  return screen;
}

// The introduction screen while its pause waits: seven rows up.
ExpectedScreen introductionScreen() {
  ExpectedScreen screen;
  screen.put(2, 19, "╔═════════════════════════════════════════╗")
      .put(3, 19, R"(║         ПРОГРАММА   " VARMIKON"         ║)")
      .put(4, 19, "╚═════════════════════════════════════════╜")
      .put(6, 19, " - ОПРЕДЕЛЕНИЕ ТРЕБУЕМОЙ ТОЛЩИНЫ УТЕПЛИТЕЛЯ")
      .put(7, 19, "   ДЛЯ   ЗАДАННОГО   РАЙОНА   СТРОИТЕЛЬСТВА")
      .put(9, 19, " - ОПРЕДЕЛЕНИЕ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОГО")
      .put(10, 19, "           СОПРОТИВЛЕНИЯ ТЕПЛОПЕРЕДАЧЕ     ")
      .put(12, 19, "┌────────────────────────────────────────────┐")
      .put(13, 19, "│                                            │")
      .put(14, 19, "│   ПРОГРАММА РАБОТАЕТ В ДИАЛОГОВОМ РЕЖИМЕ.  │")
      .put(15, 19, "│         -------------------------          │")
      .put(16, 19, "│         ДЛЯ ВВОДА ИСХОДНЫХ ДАННЫХ          │")
      .put(17, 19, "│      НЕОБХОДИМО НАБРАТЬ НА КЛАВИАТУРЕ      │")
      .put(18, 19, "│         НУЖНУЮ   ЦИФРУ  ИЛИ ТЕКСТ          │")
      .put(19, 19, R"(│      И ЗАТЕМ НАЖАТЬ КЛАВИШУ " ENTER "      │)")
      .put(20, 19, "│                                            │")
      .put(21, 19, "└────────────────────────────────────────────┘")
      .put(24, 1, kContinueMessage);
  return screen;
}

// The notice screen while its pause waits; it does not scroll.
ExpectedScreen noticeScreen() {
  ExpectedScreen screen;
  screen.put(3, 36, "* ВНИМАНИЕ * !")
      .put(6, 12, R"(НА ОСНОВАНИИ СНиП II-3-79** " СТРОИТЕЛЬНАЯ  ТЕПЛОТЕХНИКА ")")
      .put(7, 12, R"(И СНиП 2.01.01-82 "СТРОИТЕЛЬНАЯ КЛИМАТОЛОГИЯ И ГЕОФИЗИКА")")
      .put(8, 12, "В ПРОГРАММУ ВВЕДЕНА СОКРАЩЕННАЯ БАЗА ДАННЫХ:            ")
      .put(10, 12, "РАЗДЕЛ 1 - РАСЧЕТНЫЕ ПАРАМЕТРЫ НАРУЖНОГО ВОЗДУХА         ")
      .put(11, 12, "           ДЛЯ  ЗАДАННОГО  РАЙОНА  СТРОИТЕЛЬСТВА         ")
      .put(12, 12, "           ( СНиП 2.01.01-82 )                           ")
      .put(13, 12, "РАЗДЕЛ 2 - РАСЧЕТНАЯ   ТЕМПЕРАТУРА    tв                 ")
      .put(14, 12, "           И ОТНОСИТЕЛЬНАЯ  ВЛАЖНОСТЬ fв                 ")
      .put(15, 12, "           ВНУТРЕННЕГО ВОЗДУХА ПОМЕЩЕНИЯ                 ")
      .put(16, 12, "           В   ХОЛОДНЫЙ   ПЕРИОД   ГОДА.                 ")
      .put(17, 12, "           ВЛАЖНОСТНЫЙ  РЕЖИМ  ПОМЕЩЕНИЙ                 ")
      .put(18, 12, "           (нормы проектирования соответствующих         ")
      .put(19, 12, "            зданий и сооружений, СНиП II-3-79**)         ")
      .put(20, 12, "РАЗДЕЛ 3 - ТЕПЛОТЕХНИЧЕСКИЕ   ПОКАЗАТЕЛИ                 ")
      .put(21, 12, "           СТРОИТЕЛЬНЫХ       МАТЕРИАЛОВ                 ")
      .put(22, 12, "           ( СНиП II-3-79* )                             ")
      .put(24, 1, kContinueMessage);
  return screen;
}

std::string framed(std::string_view utf8) { return std::string(12, ' ') + cp(utf8); }

class TitleScreensTest : public testing::Test {
 protected:
  void run(std::vector<std::string> answers = {"", "", ""}) {
    for (const auto& answer : answers) terminal.addAnswer(answer);
    showTitleStage(console, report);
  }
  // The screen as it stood while the pause of the given screen (0, 1, 2) waited.
  const Screen& waiting(size_t pause) const { return terminal.screensAtReads.at(pause); }
  // The report as it stands, every line written put into the file first.
  std::string reportText() {
    report.flush();
    return folder.read("OUT");
  }

  TempFolder folder;
  FakeTerminal terminal;
  Console console{terminal};
  ReportFile report{folder.file("OUT")};
};

TEST_F(TitleScreensTest, ThreeEntersShowThreeScreensAndWriteOnlyTheBanner) {
  run({"", "", "", "left for the next stage"});
  EXPECT_EQ(terminal.screensAtReads.size(), 3u);
  EXPECT_EQ(terminal.answersLeft(), 1u);
  EXPECT_TRUE(terminal.commands.empty());
  EXPECT_EQ(reportText(),
            crlfLines({
                "",
                "",
                framed("┌───────────────────────────────────────────────────────┐"),
                framed("│           * КАФЕДРА  АРХИТЕКТУРЫ  КРОЗ *              │"),
                framed("│                                                       │"),
                framed(R"(│             ПРОГРАММА   "  VARMIKON  "                │)"),
                framed("│             --------------------------                │"),
                framed("│                  ВЕРСИЯ 1.0  2026                     │"),
                framed("│                                                       │"),
                framed("│    ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ    │"),
                framed("│                                                       │"),
                framed("│       ОПРЕДЕЛЕНИЕ  ТРЕБУЕМОЙ ТОЛЩИНЫ УТЕПЛИТЕЛЯ       │"),
                framed("│       ДЛЯ   ЗАДАННОГО   РАЙОНА    СТРОИТЕЛЬСТВА       │"),
                framed("│                                                       │"),
                framed("│       РАСЧЕТ       ЗАВИСИМОСТИ      ТЕМПЕРАТУРЫ       │"),
                framed("│       НА   ВНУТРЕННЕЙ  ПОВЕРХНОСТИ  КОНСТРУКЦИИ       │"),
                framed("│               ОТ  ТОЛЩИНЫ  УТЕПЛИТЕЛЯ                 │"),
                framed("│                                                       │"),
                framed("│    ОПРЕДЕЛЕНИЕ  ВОЗМОЖНОСТИ ОБРАЗОВАНИЯ КОНДЕНСАТА    │"),
                framed("│       НА   ВНУТРЕННЕЙ  ПОВЕРХНОСТИ  КОНСТРУКЦИИ       │"),
                framed("│                                                       │"),
                framed("│       ОПРЕДЕЛЕНИЕ  ЭКОНОМИЧЕСКИ  ЦЕЛЕСООБРАЗНОГО      │"),
                framed("│               СОПРОТИВЛЕНИЯ ТЕПЛОПЕДАЧЕ               │"),
                framed("│                                                       │"),
                framed("│      УЧЕБНАЯ ПРОГРАММА КАФЕДРЫ АРХИТЕКТУРЫ КРОЗ       │"),
                framed("│      РАСЧЕТ ПО СНиП II-3-79** И СНиП 2.01.01-82       │"),
                framed("└───────────────────────────────────────────────────────┘"),
                "",
                "",
            }));
}

TEST_F(TitleScreensTest, NoBannerLineBeforeTheThirdPauseEnds) {
  // End of input at the third pause ends the run there.
  terminal.addAnswer("");
  terminal.addAnswer("");
  EXPECT_THROW(showTitleStage(console, report), RunEnd);
  EXPECT_EQ(terminal.screensAtReads.size(), 3u);
  EXPECT_EQ(reportText(), "");
}

TEST_F(TitleScreensTest, TitleScreenStandsOneRowUpWhileItsPauseWaits) {
  run();
  const Screen& screen = waiting(0);
  expectRows(screen, titleScreen(), 8, 13);
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  expectColors(screen, 2, 29, 52, 10, 0);
  expectColors(screen, 4, 36, 44, 13, 0);
  expectColors(screen, 6, 18, 62, 15, 0);
  expectColors(screen, 15, 18, 62, 15, 0);
  expectColors(screen, 17, 16, 39, 13, 0);
  expectColors(screen, 17, 41, 64, 13, 0);
  expectColors(screen, 19, 5, 41, 10, 0);
  expectColors(screen, 21, 42, 78, 0, 7);
  expectColors(screen, 21, 79, 80, 7, 0);
  // The pause message takes the colours of the cleared screen.
  expectColors(screen, 24, 1, 80, 7, 0);
}

TEST_F(TitleScreensTest, SubtitleLeavesColumn40OfItsRowUnwritten) {
  run();
  // Placed on row 18; the pause's line end moved it to row 17.
  EXPECT_EQ(waiting(0).cell(17, 40), kUnwritten);
  EXPECT_EQ(waiting(0).cell(17, 39).text, 13);
  EXPECT_EQ(waiting(0).cell(17, 41).text, 13);
}

TEST_F(TitleScreensTest, BlockLettersFillTheirGridInRowPairsOfColour) {
  run();
  const Screen& screen = waiting(0);
  const int colors[6] = {9, 9, 11, 11, 9, 9};
  for (int i = 0; i < 6; ++i) {
    const int row = 8 + i;
    // The top row is 44 characters long, the others 45, all from column 18.
    const int last = i == 0 ? 61 : 62;
    expectColors(screen, row, 18, last, colors[i], 0);
    for (int column = 18; column <= last; ++column) {
      const std::string ch = rowUtf8(screen, row, column, column);
      EXPECT_TRUE(ch == "▓" || ch == " ") << "row " << row << ", column " << column;
    }
    for (int column = 1; column <= 80; ++column) {
      if (column < 18 || column > last) {
        EXPECT_EQ(screen.cell(row, column), kUnwritten) << "row " << row << ", column " << column;
      }
    }
  }
}

TEST_F(TitleScreensTest, BlockLettersAreEightLettersOfFourOrFiveColumns) {
  run();
  const Screen& screen = waiting(0);
  // A column belongs to a letter when any of the six rows has the glyph in it.
  std::vector<int> widths;
  std::vector<int> gaps;
  int run = 0;
  int blank = 0;
  for (int column = 18; column <= 62; ++column) {
    bool inked = false;
    for (int row = 8; row <= 13; ++row) inked = inked || screen.cell(row, column).ch != ' ';
    if (inked) {
      if (run == 0 && !widths.empty()) gaps.push_back(blank);
      ++run;
      blank = 0;
    } else {
      if (run > 0) widths.push_back(run);
      run = 0;
      ++blank;
    }
  }
  if (run > 0) widths.push_back(run);
  ASSERT_EQ(widths.size(), 8u);
  for (const int width : widths) EXPECT_TRUE(width == 4 || width == 5) << width;
  for (const int gap : gaps) EXPECT_TRUE(gap >= 1 && gap <= 3) << gap;
}

TEST_F(TitleScreensTest, IntroductionScreenStandsSevenRowsUpWhileItsPauseWaits) {
  run();
  const Screen& screen = waiting(1);
  expectRows(screen, introductionScreen());
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  for (const int row : {2, 3, 4}) expectColors(screen, row, 19, 61, 13, 0);
  for (const int row : {6, 7, 9, 10}) expectColors(screen, row, 19, 61, 11, 0);
  // The dialog box keeps the colours of the cleared screen: black on light grey.
  for (int row = 12; row <= 21; ++row) expectColors(screen, row, 19, 64, 0, 7);
}

TEST_F(TitleScreensTest, IntroductionScreenIsBlackOnlyUnderItsSevenPositionedTexts) {
  run();
  const Screen& screen = waiting(1);
  for (int row = 1; row <= Screen::kRows; ++row) {
    const bool textRow = row == 2 || row == 3 || row == 4 || row == 6 || row == 7 || row == 9 ||
                         row == 10;
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const bool placed = textRow && column >= 19 && column <= 61;
      EXPECT_EQ(screen.cell(row, column).background, placed ? 0 : 7)
          << "row " << row << ", column " << column;
    }
  }
}

TEST_F(TitleScreensTest, NoticeScreenDoesNotScrollWhileItsPauseWaits) {
  run();
  const Screen& screen = waiting(2);
  expectRows(screen, noticeScreen());
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  for (int row = 4; row <= 25; ++row) expectColors(screen, row, 1, 80, 7, 0);
}

TEST_F(TitleScreensTest, NoticeBarIsRedFromColumn11To74ButBlackInColumn50) {
  run();
  const Screen& screen = waiting(2);
  expectColors(screen, 3, 11, 49, 15, 4);
  expectColors(screen, 3, 51, 74, 15, 4);
  EXPECT_EQ(screen.cell(3, 50), kUnwritten);
  EXPECT_EQ(screen.cell(3, 10), kUnwritten);
  EXPECT_EQ(screen.cell(3, 75), kUnwritten);
}

TEST_F(TitleScreensTest, EndsOnAScreenClearedGreyOnBlackWithALineOpen) {
  run();
  const Screen& screen = console.screen();
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      EXPECT_EQ(screen.cell(row, column), kUnwritten) << "row " << row << ", column " << column;
    }
  }
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_TRUE(console.lineOpen());
  // The current colours are grey on black again: a clear keeps them.
  EXPECT_EQ(console.setBackColor(0), 0);
  EXPECT_EQ(console.setTextColor(7), 7);
}

struct CommandCase {
  size_t pause;
  const char* typed;
  const char* command;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << "pause " << c.pause + 1 << ", typed \"" << c.typed << '"';
}

class TitleScreensCommandTest : public TitleScreensTest,
                                public testing::WithParamInterface<CommandCase> {};

TEST_P(TitleScreensCommandTest, LineOfTwoOrMoreCharactersIsRunAndTheScreensGoOn) {
  std::vector<std::string> answers = {"", "", ""};
  answers[GetParam().pause] = GetParam().typed;
  run(answers);
  ASSERT_EQ(terminal.commands.size(), 1u);
  EXPECT_EQ(terminal.commands[0], GetParam().command);
  ASSERT_EQ(terminal.screensAtReads.size(), 3u);
  expectRows(waiting(1), introductionScreen());
  expectRows(waiting(2), noticeScreen());
  EXPECT_EQ(reportText().substr(0, 4), "\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(AtEachPause, TitleScreensCommandTest,
                         testing::Values(CommandCase{0, "dir", "dir"},
                                         CommandCase{1, "  ls -l  ", "  ls -l"},
                                         CommandCase{2, "ab", "ab"}),
                         [](const testing::TestParamInfo<CommandCase>& info) {
                           return "Pause" + std::to_string(info.param.pause + 1);
                         });

}  // namespace
}  // namespace varmikon
