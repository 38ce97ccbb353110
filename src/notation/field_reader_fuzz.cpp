// Fuzzes the fixed-column reads of the three reference files on arbitrary lines: a line
// either reads or is refused with the problem of a field; texts always get their full length.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "notation/field_reader.h"

namespace {

const varmikon::LineFormat kRegion("2X, A21, 9X, F3.0, 3X, F3.0, 3X, F3.0, 2X, F5.1, 2X, I3, 7X, I1, 6X, I1");
const varmikon::LineFormat kRoom("2X, A12, 2X, A37, 3X, F3.0, 4X, F3.0, 7X, I1, 15X, F4.0");
const varmikon::LineFormat kMaterial("3X, A37, 3X, F4.0, 4X, F4.2, 3X, F4.2, 3X, F5.2, 3X, F5.2");
const varmikon::LineFormat kWide("3X, A37, 3X, F4.0, 3X, F6.2, 1X, F6.2, 1X, F6.2, 2X, F6.2");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  using varmikon::FieldTarget;
  std::string name;
  std::string code;
  float reals[6] = {};
  std::int32_t days = 0;
  std::int16_t small[2] = {};
  // The text comes first in every format: it has its full length whatever follows.
  const auto region = varmikon::readFields(
      kRegion, line,
      {{FieldTarget(name, 21), FieldTarget(reals[0]), FieldTarget(reals[1]),
        FieldTarget(reals[2]), FieldTarget(reals[3]), FieldTarget(days), FieldTarget(small[0]),
        FieldTarget(small[1])}});
  if (name.size() != 21 || (region && region->field == 0)) std::abort();
  const auto room = varmikon::readFields(
      kRoom, line,
      {{FieldTarget(code, 12), FieldTarget(name, 37), FieldTarget(reals[0]),
        FieldTarget(reals[1]), FieldTarget(small[0]), FieldTarget(reals[2])}});
  if (code.size() != 12 || name.size() != 37 || (room && room->field < 2)) std::abort();
  for (const auto* format : {&kMaterial, &kWide}) {
    const auto problem = varmikon::readFields(
        *format, line,
        {{FieldTarget(name, 37), FieldTarget(reals[0]), FieldTarget(reals[1]),
          FieldTarget(reals[2]), FieldTarget(reals[3]), FieldTarget(reals[4])}});
    if (problem && (problem->why == varmikon::NumberProblem::None || problem->field == 0)) {
      std::abort();
    }
  }
  return 0;
}
