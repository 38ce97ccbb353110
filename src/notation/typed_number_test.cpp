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

// A leading plus sign, exponents of three digits and a value below the smallest float.
TEST(TypedNumber, SignsAndExponentsOfEveryLength) {
  struct Case {
    const char* typed;
    float value;
  };
  for (const Case& c : {Case{"+0.25", 0.25f}, Case{"-0.25E+002", -25.0f}, Case{"1E+002", 100.0f},
                        Case{"25E-003", 0.025f}, Case{"0.25E-100", 0.0f}, Case{"1E-50", 0.0f},
                        Case{"1E38", 1e38f}}) {
    const TypedNumber real = parseTypedReal(c.typed);
    EXPECT_EQ(real.outcome, TypedNumber::Outcome::Value) << c.typed;
    EXPECT_EQ(real.real, c.value) << c.typed;
  }
  const TypedNumber whole = parseTypedWhole("+7");
  EXPECT_EQ(whole.outcome, TypedNumber::Outcome::Value);
  EXPECT_EQ(whole.whole, 7);
}

// 1E100 is far beyond the largest float: out of the variable's range, not a smaller value.
TEST(TypedNumber, ExponentBeyondTheFloatsIsOutOfRange) {
  for (const char* typed : {"1E100", "1E39", "-2.5E120"}) {
    const TypedNumber real = parseTypedReal(typed);
    EXPECT_EQ(real.outcome, TypedNumber::Outcome::Invalid) << typed;
    EXPECT_EQ(real.problem, NumberProblem::NumberOutOfRange) << typed;
  }
}

}  // namespace
}  // namespace varmikon
