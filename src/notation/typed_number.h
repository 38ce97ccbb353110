#pragma once
// A number typed at the keyboard: the value up to a blank, tab, comma or slash.

#include <cstdint>
#include <string>
#include <string_view>

#include "failure/number_problem.h"

namespace varmikon {

struct TypedNumber {
  // DecimalComma: a value followed by a comma and a digit, "0,12", which would read as 0.
  enum class Outcome { Value, Unchanged, DecimalComma, Invalid };
  Outcome outcome = Outcome::Invalid;
  std::int32_t whole = 0;
  float real = 0;
  std::string token;   // the characters taken as the value
  NumberProblem problem = NumberProblem::None;  // why it is invalid
};

// Reads the value of a typed line. A lone comma, or a slash before any digit, leaves the
// variable unchanged; "r*c" reads c. A value directly followed by a comma and a digit is
// taken for a decimal comma and not read. A line of blanks and tabs only is refused: the
// console waits past such lines before it asks for the value.
TypedNumber parseTypedWhole(std::string_view line);
TypedNumber parseTypedReal(std::string_view line);

// True when the line holds nothing but blanks and tabs.
bool isBlankLine(std::string_view line);

}  // namespace varmikon
