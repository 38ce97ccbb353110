#include "failure/failure_lines.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

struct ProblemWords {
  NumberProblem problem;
  const char* words;  // UTF-8
};

TEST(FailureLines, EveryNumberProblemHasItsWords) {
  using P = NumberProblem;
  const ProblemWords cases[] = {
      {P::None, ""},
      {P::NotAWholeNumber, "не целое число"},
      {P::NotANumber, "не число"},
      {P::WholeNumberOutOfRange, "целое число вне допустимых пределов"},
      {P::NumberOutOfRange, "число вне допустимых пределов"},
      {P::SignWithoutDigits, "знак без цифр"},
      {P::ExponentWithoutDigits, "порядок без цифр"},
      {P::WholeNumberBadRepeatCount, "не целое число (неверный множитель повторения)"},
      {P::NumberBadRepeatCount, "не число (неверный множитель повторения)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(failure_lines::numberProblem(c.problem), cp(c.words)) << c.words;
  }
}

TEST(FailureLines, BadFieldOfADataFileNamesItsColumnsAndWhy) {
  EXPECT_EQ(failure_lines::dataFileBadField(
                "BASE1", 20, 33, 35, failure_lines::numberProblem(NumberProblem::NotANumber)),
            cp("varmikon: файл данных BASE1, строка 20, колонки 33-35: не число"));
}

}  // namespace
}  // namespace varmikon
