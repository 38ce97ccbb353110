#include "dialog/numbered_choice.h"

#include <gtest/gtest.h>

#include "dialog/prompt_question.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

struct ChoiceCase {
  std::vector<std::string> answers;
  int highest;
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
  const Question question{{}, [&](std::string_view) { ++asked; }};
  EXPECT_EQ(readNumberUpTo(console, c.highest, c.previous, question), c.expected);
  EXPECT_EQ(asked, c.refusals);
  EXPECT_EQ(terminal.answersLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberUpTo,
    testing::Values(ChoiceCase{{"45"}, 45, 0, 45, 0}, ChoiceCase{{"1"}, 45, 0, 1, 0},
                    ChoiceCase{{"0", "-1", "46", "12"}, 45, 0, 12, 3},
                    ChoiceCase{{"4", "3"}, 3, 0, 3, 1},
                    ChoiceCase{{"11", "10"}, 10, 0, 10, 1},
                    // A lone comma keeps the value the answer had before.
                    ChoiceCase{{","}, 41, 7, 7, 0}, ChoiceCase{{",", "5"}, 41, 0, 5, 1},
                    // ... and a refused number is not that value.
                    ChoiceCase{{"9", ","}, 3, 2, 2, 1}));

TEST(ReadNumberUpTo, RefusalNamesTheRangeOnALineOfItsOwnAndThePromptComesAgain) {
  FakeTerminal terminal({"46", "12"});
  Console console(terminal);
  const LineFormat prompt(R"(18X, " *?* НОМЕР")");
  console.writeLines(prompt);
  readNumberUpTo(console, 45, 0, promptQuestion(console, prompt));
  const Screen& second = terminal.screensAtReads.at(1);
  EXPECT_EQ(rowUtf8(second, 1, 19, 27), "*?* НОМЕР");
  EXPECT_EQ(rowUtf8(second, 2, 1, 2), "46");
  EXPECT_EQ(rowUtf8(second, 3), std::string(9, ' ') +
                                     "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 45" +
                                     std::string(24, ' '));
  EXPECT_EQ(rowUtf8(second, 4, 19, 27), "*?* НОМЕР");
  EXPECT_EQ(second.cursorRow(), 5);
}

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

}  // namespace
}  // namespace varmikon
