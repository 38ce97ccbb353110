/*
 * Drives readNumberUpTo through a Console over a FakeTerminal holding the typed answers, then
 * checks the number returned, the refusals and the answers left. Screens recorded at each read
 * show where the refusal and the repeated prompt stand. Two outcomes are kept apart: a number out
 * of range or with a comma fraction is refused and asked again, while text such as 1.5 ends the
 * run with RunEnd.
 */
#include "dialog/numbered_choice.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "dialog/prompt_question.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

struct ChoiceCase {
  std::vector<std::string> answers;
  int highest;
  // The start value of each read; 0 lies below every range, so a kept 0 is refused.
  std::int32_t previous;
  std::int32_t expected;
  int refusals;
};

class ReadNumberUpTo : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ReadNumberUpTo, RefusesNumbersOutsideTheRangeAndAsksAgain) {
  const ChoiceCase& c = GetParam();
  FakeTerminal terminal(c.answers);
  Console console(terminal);
  int asked = 0;
  // Counting stands in for redrawing: askAgain runs once per refusal.
  const Question question{{}, [&](std::string_view) { ++asked; }};
  EXPECT_EQ(readNumberUpTo(console, c.highest, c.previous, question), c.expected);
  EXPECT_EQ(asked, c.refusals);
  EXPECT_EQ(terminal.answersLeft(), 0u);
}

// The ranges are tried on both sides of their ends: up to 45, the answers 0, -1 and 46 are refused
// and 12 is taken, hence three refusals. With 2 before, 9 is refused and the comma gives 2, since
// every read starts from the previous value again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberUpTo,
    testing::Values(ChoiceCase{{"45"}, 45, 0, 45, 0}, ChoiceCase{{"1"}, 45, 0, 1, 0},
                    ChoiceCase{{"0", "-1", "46", "12"}, 45, 0, 12, 3},
                    ChoiceCase{{"4", "3"}, 3, 0, 3, 1}, ChoiceCase{{"11", "10"}, 10, 0, 10, 1},
                    // A lone comma keeps the value the answer had before.
                    ChoiceCase{{","}, 41, 7, 7, 0}, ChoiceCase{{",", "5"}, 41, 0, 5, 1},
                    // ... and a refused number is not that value.
                    ChoiceCase{{"9", ","}, 3, 2, 2, 1}),
    [](const auto& info) {
      return caseName(info.param.answers, "UpTo", info.param.highest, "Before",
                      info.param.previous);
    });

TEST(ReadNumberUpTo, RefusalNamesTheRangeOnALineOfItsOwnAndThePromptComesAgain) {
  FakeTerminal terminal({"46", "12"});
  Console console(terminal);
  const LineFormat prompt(R"(18X, " *?* НОМЕР")");
  console.writeLines(prompt);
  readNumberUpTo(console, 45, 0, promptQuestion(console, prompt));
  // Index 1 is the screen as it stood at the second read, after 46 was refused.
  const Screen& second = terminal.screensAtReads.at(1);
  EXPECT_EQ(rowUtf8(second, 1, 19, 27), "*?* НОМЕР");
  EXPECT_EQ(rowUtf8(second, 2, 1, 2), "46");
  // Nine blanks for a 10X: the first character of a formatted line takes no column. 9 + 47 + 24
  // fill a row of 80, so nothing else stands on it.
  EXPECT_EQ(rowUtf8(second, 3), std::string(9, ' ') +
                                     "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 45" +
                                     std::string(24, ' '));
  EXPECT_EQ(rowUtf8(second, 4, 19, 27), "*?* НОМЕР");
  EXPECT_EQ(second.cursorRow(), 5);
}

// A highest number below 10 takes the I1 format; in an I2 field the 3 would come out behind an
// extra blank.
TEST(ShowNoSuchNumber, OneDigitRangeHasNoDoubleBlank) {
  FakeTerminal terminal;
  Console console(terminal);
  console.writeLine(noSuchNumberLine(3));
  EXPECT_EQ(rowUtf8(console.screen(), 1, 1, 56),
            std::string(9, ' ') + "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 3 ");
}

TEST(ReadNumberUpTo, AnswerThatIsNoWholeNumberStillEndsTheRun) {
  FakeTerminal terminal({"1.5"});
  Console console(terminal);
  EXPECT_THROW(readNumberUpTo(console, 45, 0, {}), RunEnd);
}

// What one answer at a whole-number prompt does. The prompt asks for a region (1 to 45)
// whose answer stood at 7; a refused answer is followed by 12, which the prompt asked again
// takes, and an answer that is no whole number ends the run.
struct WholeAnswer {
  const char* typed;
  enum class Does { Reads, Refused, EndsTheRun } does;
  std::int32_t value;   // read, when Reads
  const char* refusal;  // the refusal line, when Refused
};

const char* const kNoFraction = "*!* ЗДЕСЬ НУЖНО ЦЕЛОЕ ЧИСЛО, БЕЗ ДРОБНОЙ ЧАСТИ";
const char* const kNoSuchRegion = "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 45";

class WholeAnswers : public testing::TestWithParam<WholeAnswer> {};

TEST_P(WholeAnswers, AtARegionNumberPrompt) {
  using Does = WholeAnswer::Does;
  const WholeAnswer& c = GetParam();
  // 12 waits behind the tested answer, so whether it gets read tells a refusal from an accepted
  // number.
  FakeTerminal terminal({c.typed, "12"});
  Console console(terminal);
  const LineFormat prompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА")");
  console.writeLines(prompt);
  if (c.does == Does::EndsTheRun) {
    try {
      readNumberUpTo(console, 45, 7, promptQuestion(console, prompt));
      ADD_FAILURE() << "accepted";
    } catch (const RunEnd& end) {
      // The message quotes the answer as typed and names the question by the prompt's words,
      // without the *?* mark.
      EXPECT_EQ(cp866ToUtf8(end.message()),
                std::string("varmikon: ответ \"") + c.typed +
                    "\" - не целое число (вопрос \"ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА\")");
    }
    return;
  }
  const std::int32_t number = readNumberUpTo(console, 45, 7, promptQuestion(console, prompt));
  EXPECT_EQ(number, c.does == Does::Reads ? c.value : 12);
  EXPECT_EQ(terminal.answersLeft(), c.does == Does::Reads ? 1u : 0u);
  if (c.does == Does::Refused) {
    const Screen& again = terminal.screensAtReads.at(1);
    // cp gives one byte per character, so its size is the width in columns; UTF-8 takes two bytes
    // for a Cyrillic letter.
    EXPECT_EQ(rowUtf8(again, 3, 10, 9 + static_cast<int>(cp(c.refusal).size())), c.refusal);
    EXPECT_EQ(rowUtf8(again, 4, 19, 56), "*?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА");
  }
}

using Does = WholeAnswer::Does;
// A comma right before a digit makes 24,7 a fraction, which is refused, but 5, 3 with a blank
// reads as 5, and ,5 counts as a lone comma and keeps 7. A point, or the d of 1d2, ends the run.
INSTANTIATE_TEST_SUITE_P(Table, WholeAnswers,
                         testing::Values(WholeAnswer{"0,12", Does::Refused, 0, kNoFraction},
                                         WholeAnswer{"1,5", Does::Refused, 0, kNoFraction},
                                         WholeAnswer{"24,7", Does::Refused, 0, kNoFraction},
                                         // A lone comma keeps the value the answer had.
                                         WholeAnswer{",5", Does::Reads, 7, nullptr},
                                         WholeAnswer{"5, 3", Does::Reads, 5, nullptr},
                                         WholeAnswer{"5,", Does::Reads, 5, nullptr},
                                         WholeAnswer{"0", Does::Refused, 0, kNoSuchRegion},
                                         WholeAnswer{"-0.38", Does::EndsTheRun, 0, nullptr},
                                         WholeAnswer{"3", Does::Reads, 3, nullptr},
                                         WholeAnswer{"3.01", Does::EndsTheRun, 0, nullptr},
                                         WholeAnswer{"120", Does::Refused, 0, kNoSuchRegion},
                                         WholeAnswer{"1d2", Does::EndsTheRun, 0, nullptr}),
                         [](const auto& info) { return caseName(info.param.typed); });

}  // namespace
}  // namespace varmikon
