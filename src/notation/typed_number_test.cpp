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

}  // namespace
}  // namespace varmikon
