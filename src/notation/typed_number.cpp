#include "notation/typed_number.h"

#include <limits>

#include "failure/failure_lines.h"
#include "notation/field_reader.h"

namespace varmikon {
namespace {

bool endsValue(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "0,12" or "24,7": the comma stands where a decimal point was meant. A comma followed by
// a blank, by nothing or by another comma still ends the value.
bool decimalCommaAfter(std::string_view line, size_t end) {
  return end + 1 < line.size() && line[end] == ',' && isDigit(line[end + 1]);
}

// The value's characters, after a repeat count "r*" if one is given; false when the
// line gives no value (the variable stays as it was). The line is not blank.
bool takeToken(std::string_view line, TypedNumber& result) {
  const size_t start = line.find_first_not_of(" \t");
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
      result.reason = " (" + failure_lines::badRepeatCount() + ")";
      return true;
    }
    token.remove_prefix(star + 1);
  }
  result.token = std::string(token);
  if (token.empty()) {
    result.outcome = TypedNumber::Outcome::Unchanged;
    return false;
  }
  if (decimalCommaAfter(line, end)) {
    result.outcome = TypedNumber::Outcome::DecimalComma;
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
  if (isBlankLine(line)) {
    result.reason = failure_lines::notAWholeNumber();
    return result;
  }
  if (!takeToken(line, result)) return result;
  if (!result.reason.empty()) {
    result.reason = failure_lines::notAWholeNumber() + result.reason;
    return result;
  }
  std::int64_t value = 0;
  const std::string why = parseIntegerField(result.token, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max(), value);
  if (!why.empty()) {
    const bool outOfRange = why == failure_lines::wholeNumberOutOfRange();
    result.reason = outOfRange ? why : failure_lines::notAWholeNumber();
    return result;
  }
  result.outcome = TypedNumber::Outcome::Value;
  result.whole = static_cast<std::int32_t>(value);
  return result;
}

TypedNumber parseTypedReal(std::string_view line) {
  TypedNumber result;
  if (isBlankLine(line)) {
    result.reason = failure_lines::notANumber();
    return result;
  }
  if (!takeToken(line, result)) return result;
  if (!result.reason.empty()) {
    result.reason = failure_lines::notANumber() + result.reason;
    return result;
  }
  float value = 0;
  const std::string why = parseRealField(result.token, 0, value);
  if (!why.empty()) {
    result.reason = why == failure_lines::numberOutOfRange() ? why : failure_lines::notANumber();
    return result;
  }
  result.outcome = TypedNumber::Outcome::Value;
  result.real = value;
  return result;
}

}  // namespace varmikon
