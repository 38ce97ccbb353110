// Fuzzes number input on arbitrary typed lines: every line gives a value, leaves the
// variable as it was, or is refused with its problem; nothing else.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "notation/typed_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (const auto& typed : {varmikon::parseTypedWhole(line), varmikon::parseTypedReal(line)}) {
    const bool refused = typed.outcome == varmikon::TypedNumber::Outcome::Invalid;
    if (refused == (typed.problem == varmikon::NumberProblem::None)) std::abort();
  }
  return 0;
}
