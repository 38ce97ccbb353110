#include "notation/typed_number.h"

#include <gtest/gtest.h>

#include "failure/failure_lines.h"

namespace varmikon {
namespace {

// A line with no value at all is refused with a reason, never read past its end.
TEST(TypedNumber, BlankLineIsRefusedWithAReason) {
  for (const char* line : {"", " ", "\t \t"}) {
    const TypedNumber whole = parseTypedWhole(line);
    EXPECT_EQ(whole.outcome, TypedNumber::Outcome::Invalid) << '"' << line << '"';
    EXPECT_EQ(whole.reason, failure_lines::notAWholeNumber());
    const TypedNumber real = parseTypedReal(line);
    EXPECT_EQ(real.outcome, TypedNumber::Outcome::Invalid) << '"' << line << '"';
    EXPECT_EQ(real.reason, failure_lines::notANumber());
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
    EXPECT_EQ(real.outcome, TypedNumber::Outcome::Value) << c.typed << ": " << real.reason;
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
    EXPECT_EQ(real.reason, failure_lines::numberOutOfRange()) << typed;
  }
}

}  // namespace
}  // namespace varmikon
