#include "notation/typed_number.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

// A line with no value at all is refused with a reason, never read past its end.
TEST(TypedNumber, BlankLineIsRefusedWithAReason) {
  for (const char* line : {"", " ", "\t \t"}) {
    const TypedNumber whole = parseTypedWhole(line);
    EXPECT_EQ(whole.outcome, TypedNumber::Outcome::Invalid) << '"' << line << '"';
    EXPECT_EQ(whole.problem, NumberProblem::NotAWholeNumber);
    const TypedNumber real = parseTypedReal(line);
    EXPECT_EQ(real.outcome, TypedNumber::Outcome::Invalid) << '"' << line << '"';
    EXPECT_EQ(real.problem, NumberProblem::NotANumber);
  }
}

struct TypedProblem {
  const char* line;
  NumberProblem whole;
  NumberProblem real;
};

// Each refusal carries its problem; out of range is told apart from no number at all.
TEST(TypedNumber, RefusalsCarryTheirProblem) {
  using P = NumberProblem;
  const TypedProblem cases[] = {
      {"1.5", P::NotAWholeNumber, P::None},
      {"abc", P::NotAWholeNumber, P::NotANumber},
      {"-", P::NotAWholeNumber, P::NotANumber},
      {"1e", P::NotAWholeNumber, P::NotANumber},
      {"99999999999", P::WholeNumberOutOfRange, P::None},
      {"1e39", P::NotAWholeNumber, P::NumberOutOfRange},
      {"0*5", P::WholeNumberBadRepeatCount, P::NumberBadRepeatCount},
      {"x*5", P::WholeNumberBadRepeatCount, P::NumberBadRepeatCount},
      {"2*5", P::None, P::None}};
  for (const auto& c : cases) {
    const TypedNumber whole = parseTypedWhole(c.line);
    EXPECT_EQ(whole.problem, c.whole) << c.line;
    EXPECT_EQ(whole.outcome == TypedNumber::Outcome::Invalid, c.whole != P::None) << c.line;
    const TypedNumber real = parseTypedReal(c.line);
    EXPECT_EQ(real.problem, c.real) << c.line;
    EXPECT_EQ(real.outcome == TypedNumber::Outcome::Invalid, c.real != P::None) << c.line;
  }
}

}  // namespace
}  // namespace varmikon
