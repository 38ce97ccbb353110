/*
 * Turns one typed line into a TypedNumber, for whole numbers and for reals. Both parsers first
 * turn away blank lines, then let takeToken cut out the value's characters, and pass those to the
 * field reader for conversion and range checking. The result starts as Invalid, so a refusal only
 * has to set the problem, while the other outcomes are set explicitly and leave the problem at
 * None.
 */
#include "notation/typed_number.h"

#include <limits>

#include "notation/field_reader.h"

namespace varmikon {
namespace {

bool endsValue(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "0,12" or "24,7": the comma stands where a decimal point was meant. A comma followed by
// a blank, by nothing or by another comma still ends the value.
bool decimalCommaAfter(std::string_view line, size_t end) {
  // The length test comes first because end may equal line.size() when the value runs to the end
  // of the line.
  return end + 1 < line.size() && line[end] == ',' && isDigit(line[end + 1]);
}

enum class Token { Value, NoValue, BadRepeatCount };

// The value's characters, after a repeat count "r*" if one is given; NoValue when the
// line gives no value (the variable stays as it was). The line is not blank.
Token takeToken(std::string_view line, TypedNumber& result) {
  // On a blank line start would be npos and substr would throw, so callers must check isBlankLine
  // first.
  const size_t start = line.find_first_not_of(" \t");
  size_t end = start;
  while (end < line.size() && !endsValue(line[end])) ++end;
  std::string_view token = line.substr(start, end - start);
  const size_t star = token.find('*');
  if (star != std::string_view::npos) {
    const std::string_view count = token.substr(0, star);
    std::int64_t repeat = 0;
    // The digits-only test also refuses a sign, so "+2*5" is a bad count. Zero passes the range
    // and is refused separately.
    if (count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos ||
        parseIntegerField(count, 0, std::numeric_limits<std::int32_t>::max(), repeat) !=
            NumberProblem::None ||
        repeat == 0) {
      result.token = std::string(token);
      return Token::BadRepeatCount;
    }
    token.remove_prefix(star + 1);
  }
  result.token = std::string(token);
  // Tested before the decimal comma, so ",5" leaves the variable unchanged: its comma follows no
  // value. "2*" ends here too.
  if (token.empty()) {
    result.outcome = TypedNumber::Outcome::Unchanged;
    return Token::NoValue;
  }
  if (decimalCommaAfter(line, end)) {
    result.outcome = TypedNumber::Outcome::DecimalComma;
    return Token::NoValue;
  }
  return Token::Value;
}

}  // namespace

bool isBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

TypedNumber parseTypedWhole(std::string_view line) {
  TypedNumber result;
  if (isBlankLine(line)) {
    result.problem = NumberProblem::NotAWholeNumber;
    return result;
  }
  const Token token = takeToken(line, result);
  // takeToken has already set the outcome to Unchanged or DecimalComma.
  if (token == Token::NoValue) return result;
  if (token == Token::BadRepeatCount) {
    result.problem = NumberProblem::WholeNumberBadRepeatCount;
    return result;
  }
  std::int64_t value = 0;
  const NumberProblem why =
      parseIntegerField(result.token, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max(), value);
  if (why != NumberProblem::None) {
    // Only the range problem is passed on; other reader failures become the general one, as for
    // "1.5" or "abc".
    const bool outOfRange = why == NumberProblem::WholeNumberOutOfRange;
    result.problem = outOfRange ? why : NumberProblem::NotAWholeNumber;
    return result;
  }
  result.outcome = TypedNumber::Outcome::Value;
  result.whole = static_cast<std::int32_t>(value);
  return result;
}

TypedNumber parseTypedReal(std::string_view line) {
  TypedNumber result;
  if (isBlankLine(line)) {
    result.problem = NumberProblem::NotANumber;
    return result;
  }
  const Token token = takeToken(line, result);
  if (token == Token::NoValue) return result;
  if (token == Token::BadRepeatCount) {
    result.problem = NumberProblem::NumberBadRepeatCount;
    return result;
  }
  float value = 0;
  const NumberProblem why = parseRealField(result.token, 0, value);
  if (why != NumberProblem::None) {
    const bool outOfRange = why == NumberProblem::NumberOutOfRange;
    result.problem = outOfRange ? why : NumberProblem::NotANumber;
    return result;
  }
  // Set only after the conversion succeeds, so real stays 0 in every other outcome.
  result.outcome = TypedNumber::Outcome::Value;
  result.real = value;
  return result;
}

}  // namespace varmikon
