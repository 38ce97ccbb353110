#include "review/printed_number.h"

#include <limits>

#include "notation/field_reader.h"

namespace varmikon {

bool isOverflowFill(std::string_view field) {
  return !field.empty() && field.find_first_not_of('*') == std::string_view::npos;
}

std::optional<PrintedNumber> readPrintedNumber(std::string_view field, int decimals) {
  if (isOverflowFill(field)) return PrintedNumber{std::numeric_limits<double>::infinity(), true};
  // Printed numbers always carry their point, so the decimals only matter for a field that
  // lost it, which the program never writes.
  float value = 0;
  if (parseRealField(field, decimals, value) != NumberProblem::None) return std::nullopt;
  return PrintedNumber{double(value), false};
}

std::optional<std::int32_t> readPrintedWhole(std::string_view field) {
  std::int64_t value = 0;
  if (parseIntegerField(field, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(),
                        value) != NumberProblem::None) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace varmikon
