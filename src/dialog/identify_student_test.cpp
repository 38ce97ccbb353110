/*
 * Checks the stage that asks the student line and the assignment title from two sides: the screen
 * as it stood at each read, and the report text left afterwards. The scripted answers are the
 * student line, then a title and a change answer for each pass. Reads count from 0, so read 1 is
 * the first title and read 2 its change answer. The expected rows follow from the slashes in the
 * stage's formats, so one changed slash moves the rows in several tests.
 */
#include "dialog/identify_student.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "dialog/testing/stage_world.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

const std::string kTen(10, ' ');

// The state the run leaves before this stage: a line left open, the screen cleared.
void enterAfterTheLists(Console& console) {
  console.writeLines(LineFormat(R"(1X, "list")"));
  console.clearScreen();
}

// Gives the report only when the stage returns normally; a test that expects RunEnd has to make
// the two calls itself and read the report after the catch.
std::string runStage(StageWorld& world) {
  enterAfterTheLists(world.console);
  identifyStudent(world.designCase, world.console, world.report);
  return world.reportText();
}

TEST(IdentifyStudent, RedBarInWhiteOnRedInColumns22To51OfRow3) {
  StageWorld world({"Иванов И.И.", "Стена", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(0);
  EXPECT_EQ(rowUtf8(screen, 3, 22, 51), "  НАЧАЛО ВВОДА ИСХОДНЫХ ДАННЫХ");
  // The text is 30 characters with its two leading blanks, 22 + 30 - 1 = 51, and those blanks must
  // be coloured too.
  for (int column = 22; column <= 51; ++column) {
    EXPECT_EQ(screen.cell(3, column).text, 15) << column;
    EXPECT_EQ(screen.cell(3, column).background, 4) << column;
  }
  EXPECT_EQ(screen.cell(3, 21).background, 0);
  EXPECT_EQ(screen.cell(3, 52).background, 0);
}

// The bar leaves its line open on row 3; the prompt begins on row 4 and its four slashes pass rows
// 4 to 7, which gives row 8. One blank of 12X goes to carriage control, so 11 remain and the text
// starts in column 12.
TEST(IdentifyStudent, StudentPromptOnRow8FromColumn12AndTypedOnRow9) {
  StageWorld world({"Иванов И.И.", "Стена", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(0);
  EXPECT_EQ(rowUtf8(screen, 8, 1, 11), std::string(11, ' '));
  EXPECT_EQ(rowUtf8(screen, 8, 12, 42), "Ф.И.О., факультет, курс, группа");
  EXPECT_EQ(screen.cursorRow(), 9);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// After the answer on row 9 two slashes leave rows 10 and 11 empty. The double slash after the
// example makes row 15 empty and the slash that ends the format makes row 17 empty, so typing
// starts on row 18.
TEST(IdentifyStudent, TitlePromptExampleOnRows12To14WarningOnRow16TypedOnRow18) {
  StageWorld world({"Иванов И.И.", "Стена", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(1);
  EXPECT_EQ(rowUtf8(screen, 9, 1, 11), "Иванов И.И.");
  EXPECT_EQ(rowUtf8(screen, 12, 12, 69),
            "Hазвание задания -  трехслойная   панель  с   утеплителем,");
  EXPECT_EQ(rowUtf8(screen, 13, 12, 69),
            "монолитная стена из керамзитобетона, утепленное перекрытие");
  EXPECT_EQ(rowUtf8(screen, 14, 12, 37), "по ребристым плитам и т.д.");
  EXPECT_EQ(rowUtf8(screen, 15), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(screen, 16, 12, 60), "* ТЕКСТ не должен содержать более 70 символов ! *");
  EXPECT_EQ(screen.cursorRow(), 18);
  // The example starts with a Latin H.
  EXPECT_EQ(screen.cell(12, 12).ch, 'H');
}

TEST(IdentifyStudent, EchoScreenHeadingTitleRowAndChangeBox) {
  StageWorld world({"Иванов И.И.", "Наружная стена из кирпича", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(2);
  EXPECT_EQ(rowUtf8(screen, 5, 1, 13), std::string(12, ' ') + "В");
  EXPECT_EQ(rowUtf8(screen, 5, 13, 25), "ВАШЕ ЗАДАНИЕ:");
  EXPECT_EQ(rowUtf8(screen, 7), cp866ToUtf8(padded("Наружная стена из кирпича", 80)));
  // Nothing of the input screen is left: the screen was cleared, in grey on black.
  EXPECT_EQ(rowHolding(screen, "НАЧАЛО ВВОДА"), 0);
  // Column 30 lies inside the old bar, 22 to 51, so clearing the screen before the colours were
  // reset would show here as red.
  EXPECT_EQ(screen.cell(3, 30).background, 0);
  EXPECT_EQ(screen.cell(3, 30).text, 7);
  const int top = rowHolding(screen, "┌");
  ASSERT_GT(top, 7);
  EXPECT_EQ(rowUtf8(screen, top, 17, 17), "┌");
  EXPECT_EQ(rowUtf8(screen, top, 64, 64), "┐");
  EXPECT_EQ(rowUtf8(screen, top + 1, 17, 64), "│        ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │");
  EXPECT_EQ(rowUtf8(screen, top + 3, 17, 17), "└");
}

// The echo of the title always fills columns 1 to 80, so the box follows on the next rows
// without an empty row of its own.
TEST(IdentifyStudent, ChangeBoxOnRows10To13AndTheAnswerTypedOnRow16) {
  StageWorld world({"Иванов И.И.", "Наружная стена из кирпича", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(2);
  EXPECT_EQ(rowUtf8(screen, 8), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(screen, 9), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(screen, 10, 17, 17), "┌");
  EXPECT_EQ(rowUtf8(screen, 11, 17, 64), "│        ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │");
  EXPECT_EQ(rowUtf8(screen, 12, 17, 64), "│  ЕСЛИ ДА -  ВВЕДИТЕ 1, ЕСЛИ НЕТ - ВВЕДИТЕ 0  │");
  EXPECT_EQ(rowUtf8(screen, 13, 17, 17), "└");
  EXPECT_EQ(screen.cursorRow(), 16);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// The spacing is that of the first prompt, counted from the answer on row 16 instead of row 9:
// everything lies 7 rows lower, so 12 becomes 19 and 18 becomes 25. The heading still on row 5
// shows that the screen did not scroll; the stage clears it only once the new title has been read.
TEST(IdentifyStudent, AfterAnswering1NothingScrollsAndTheHeadingStaysOnRow5) {
  StageWorld world({"Иванов И.И.", "Первый", "1", "Второй", "0"});
  runStage(world);
  // The prompt again under the box: the example on rows 19 to 21, the title typed on row 25.
  const Screen& again = world.terminal.screensAtReads.at(3);
  EXPECT_EQ(rowUtf8(again, 5, 13, 25), "ВАШЕ ЗАДАНИЕ:");
  EXPECT_EQ(rowUtf8(again, 16, 1, 1), "1");
  EXPECT_EQ(rowUtf8(again, 19, 12, 27), "Hазвание задания");
  EXPECT_EQ(rowUtf8(again, 23, 12, 18), "* ТЕКСТ");
  EXPECT_EQ(again.cursorRow(), 25);
  const Screen& echo = world.terminal.screensAtReads.at(4);
  EXPECT_EQ(rowUtf8(echo, 5, 13, 25), "ВАШЕ ЗАДАНИЕ:");
  EXPECT_EQ(rowUtf8(echo, 7, 1, 6), "Второй");
  EXPECT_EQ(echo.cursorRow(), 16);
}

// A full row could push the cursor one row further than a short answer does. The rows expected
// here are the same as after the 11-character line, 12 to 18.
TEST(IdentifyStudent, StudentLineOf80CharactersMovesThePromptOneRowOnly) {
  StageWorld world({std::string(80, 's'), "Стена", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(1);
  EXPECT_EQ(rowUtf8(screen, 9), std::string(80, 's'));
  EXPECT_EQ(rowUtf8(screen, 10), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(screen, 12, 12, 27), "Hазвание задания");
  EXPECT_EQ(rowUtf8(screen, 14, 12, 37), "по ребристым плитам и т.д.");
  EXPECT_EQ(rowUtf8(screen, 16, 12, 18), "* ТЕКСТ");
  EXPECT_EQ(screen.cursorRow(), 18);
}

TEST(IdentifyStudent, ReportGetsStudentLineAndTitleEachAfterTenBlanks) {
  StageWorld world({"Иванов И.И., ПГС, 3 курс, гр. 31", "Наружная стена", "0"});
  EXPECT_EQ(runStage(world),
            crlfLines({kTen + padded("Иванов И.И., ПГС, 3 курс, гр. 31", 80),
                       kTen + padded("Наружная стена", 80)}));
  EXPECT_EQ(world.designCase.studentLine, padded("Иванов И.И., ПГС, 3 курс, гр. 31", 80));
  EXPECT_EQ(world.designCase.assignmentTitle, padded("Наружная стена", 80));
}

struct ChangeCase {
  std::vector<std::string> answers;  // after the student line
  std::string reported;              // the title that reaches the report
  size_t titlesAsked;
};

class IdentifyStudentChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(IdentifyStudentChanges, OnlyTheLastTitleReachesTheReportAndTheNameIsAskedOnce) {
  std::vector<std::string> answers = {"Петров"};
  answers.insert(answers.end(), GetParam().answers.begin(), GetParam().answers.end());
  StageWorld world(answers);
  EXPECT_EQ(runStage(world), crlfLines({kTen + padded("Петров", 80),
                                        kTen + padded(GetParam().reported, 80)}));
  // One read for the name, then a title and a change answer per pass.
  EXPECT_EQ(world.reads(), 1 + 2 * GetParam().titlesAsked);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
}

// 2 and -1 count as yes just like 1, because the stage repeats on any answer but 0. Three titles
// make 1 + 2 * 3 = 7 reads.
INSTANTIATE_TEST_SUITE_P(
    Answers, IdentifyStudentChanges,
    testing::Values(ChangeCase{{"Первый", "1", "Второй", "2", "Третий", "0"}, "Третий", 3},
                    ChangeCase{{"Первый", "-1", "Второй", "0"}, "Второй", 2},
                    ChangeCase{{"Первый", "0"}, "Первый", 1}),
    [](const auto& info) { return caseName(info.param.answers); });

TEST(IdentifyStudent, TitleAskedAgainBelowWhatTheScreenShows) {
  StageWorld world({"Петров", "Первый", "1", "Второй", "0"});
  runStage(world);
  const Screen& screen = world.terminal.screensAtReads.at(3);  // the second title
  const int heading = rowHolding(screen, "ВАШЕ ЗАДАНИЕ:");
  // A missing heading gives row 0, and the comparisons below would then pass for text on any row.
  ASSERT_GT(heading, 0);
  EXPECT_GT(rowHolding(screen, "Hазвание задания"), heading);
  EXPECT_GT(rowHolding(screen, "Первый"), heading);
}

TEST(IdentifyStudent, TitleOf85CharactersKeepsItsFirst80) {
  // The two different halves show which end is cut: keeping the last 80 would leave 35 a's, 40 b's
  // and the c's.
  const std::string eighty = std::string(40, 'a') + std::string(40, 'b');
  StageWorld world({"Петров", eighty + "ccccc", "0"});
  const std::string report = runStage(world);
  EXPECT_EQ(report, crlfLines({kTen + padded("Петров", 80), kTen + eighty}));
  EXPECT_EQ(world.rowAtRead(2, 7), eighty);
}

// 75 is above the 70 named in the prompt but within the 80 characters the read keeps, so the
// report line only gains 5 blanks.
TEST(IdentifyStudent, TitleOf75CharactersIsStoredWhole) {
  const std::string title(75, 'x');
  StageWorld world({"Петров", title, "0"});
  EXPECT_EQ(runStage(world), crlfLines({kTen + padded("Петров", 80), kTen + title + "     "}));
}

TEST(IdentifyStudent, EmptyLinesGiveReportLinesOf90BlanksAndABlankEcho) {
  StageWorld world({"", "", "0"});
  EXPECT_EQ(runStage(world), crlfLines({std::string(90, ' '), std::string(90, ' ')}));
  EXPECT_EQ(world.rowAtRead(2, 7), std::string(80, ' '));
}

// In Fortran carriage control a first character of 0 skips a line, 1 starts a page and +
// overprints. The echo format's own leading blank takes that place, so the title's first character
// is printed as text.
class IdentifyStudentControlCharacter : public testing::TestWithParam<std::string> {};

TEST_P(IdentifyStudentControlCharacter, TitleIsEchoedWithItsFirstCharacterInColumn1) {
  const std::string title = GetParam() + " этаж";
  StageWorld world({"Петров", title, "0"});
  runStage(world);
  EXPECT_EQ(world.rowAtRead(2, 7, 1, 6), title);
  EXPECT_EQ(world.rowAtRead(2, 5, 13, 25), "ВАШЕ ЗАДАНИЕ:");
}

INSTANTIATE_TEST_SUITE_P(Characters, IdentifyStudentControlCharacter,
                         testing::Values("0", "1", "+"),
                         [](const auto& info) { return caseName(info.param); });

// The student line is written before the title loop and the title after it, so an end inside
// askChange leaves just the first line.
TEST(IdentifyStudent, BadChangeAnswerEndsTheRunWithTheStudentLineReported) {
  StageWorld world({"Петров", "Стена", "да"});
  enterAfterTheLists(world.console);
  try {
    identifyStudent(world.designCase, world.console, world.report);
    FAIL() << "the run should have ended";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
  }
  EXPECT_EQ(world.reportText(), crlfLines({kTen + padded("Петров", 80)}));
}

}  // namespace
}  // namespace varmikon
