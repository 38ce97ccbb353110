#include "notation/typed_number.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

// A line with no value at all is refused with a reason, never read past its end.
TEST(TypedNumber, BlankLineIsRefusedWithAReason) {
  for (const char* line : {"", " ", "\t \t"}) {
    for (const TypedNumber& typed : {parseTypedWhole(line), parseTypedReal(line)}) {
      EXPECT_EQ(typed.outcome, TypedNumber::Outcome::Invalid) << '"' << line << '"';
      EXPECT_NE(typed.reason.find("blank line"), std::string::npos) << typed.reason;
    }
  }
}

}  // namespace
}  // namespace varmikon
