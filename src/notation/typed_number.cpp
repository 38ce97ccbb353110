#include "notation/typed_number.h"

#include <limits>

#include "notation/field_reader.h"

namespace varmikon {
namespace {

bool endsValue(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

// The value's characters, after a repeat count "r*" if one is given; false when the
// line gives no value (the variable stays as it was). A blank line is refused.
bool takeToken(std::string_view line, TypedNumber& result) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    result.reason = "(a blank line holds no value)";
    return true;
  }
  size_t end = start;
  while (end < line.size() && !endsValue(line[end])) ++end;
  std::string_view token = line.substr(start, end - start);
  const size_t star = token.find('*');
  if (star != std::string_view::npos) {
    const std::string_view count = token.substr(0, star);
    std::int64_t repeat = 0;
    if (count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos ||
        !parseIntegerField(count, 0, std::numeric_limits<std::int32_t>::max(), repeat).empty() ||
        repeat == 0) {
      result.token = std::string(token);
      result.reason = "(a bad repeat count)";
      return true;
    }
    token.remove_prefix(star + 1);
  }
  result.token = std::string(token);
  if (token.empty()) {
    result.outcome = TypedNumber::Outcome::Unchanged;
    return false;
  }
  return true;
}

}  // namespace

bool isBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

TypedNumber parseTypedWhole(std::string_view line) {
  TypedNumber result;
  if (!takeToken(line, result)) return result;
  if (!result.reason.empty()) {
    result.reason = "is not a whole number " + result.reason;
    return result;
  }
  std::int64_t value = 0;
  const std::string why = parseIntegerField(result.token, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max(), value);
  if (!why.empty()) {
    result.reason = why.find("range") != std::string::npos
                        ? "is out of the range of a 32-bit whole number"
                        : "is not a whole number";
    return result;
  }
  result.outcome = TypedNumber::Outcome::Value;
  result.whole = static_cast<std::int32_t>(value);
  return result;
}

TypedNumber parseTypedReal(std::string_view line) {
  TypedNumber result;
  if (!takeToken(line, result)) return result;
  if (!result.reason.empty()) {
    result.reason = "is not a real number " + result.reason;
    return result;
  }
  float value = 0;
  const std::string why = parseRealField(result.token, 0, value);
  if (!why.empty()) {
    result.reason = why.find("range") != std::string::npos
                        ? "is out of the range of a 32-bit real number"
                        : "is not a real number";
    return result;
  }
  result.outcome = TypedNumber::Outcome::Value;
  result.real = value;
  return result;
}

}  // namespace varmikon
