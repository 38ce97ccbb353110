#pragma once
// Why the characters of a numeric field, or a typed answer, are no number of their kind:
// a value the readers hand back, worded only where the run ends (failure_lines).

namespace varmikon {

enum class NumberProblem {
  None,
  NotAWholeNumber,
  NotANumber,
  WholeNumberOutOfRange,
  NumberOutOfRange,
  SignWithoutDigits,
  ExponentWithoutDigits,
  // A typed "r*c" whose repeat count r is no whole number above 0, when a whole number or
  // any number was asked.
  WholeNumberBadRepeatCount,
  NumberBadRepeatCount,
};

}  // namespace varmikon
