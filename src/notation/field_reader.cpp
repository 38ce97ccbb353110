#include "notation/field_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "notation/field_kinds.h"
#include "notation/format_walk.h"
#include "notation/format_walkers.h"

namespace varmikon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A plain real field, as the data files hold them: a sign first or none and at most seven
// digits, with a point or without, and nothing else but blanks. Its digits make a whole
// number a float holds exactly, and so does the power of ten it is divided by (at most
// 10^10): the one division rounds as the conversion of the full text does. Any other field,
// a bad one included, is left to that conversion.
std::optional<float> plainReal(std::string_view field, int decimals) {
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const char* at = field.data();
  const char* const end = at + field.size();
  while (at != end && *at == ' ') ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;
  // Past nine digits the sum wraps; the count, which allows seven, rejects it below.
  std::uint32_t digits = 0;
  int count = 0;
  int fractionDigits = 0;
  bool point = false;
  for (; at != end; ++at) {
    const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(*at) - '0');
    if (digit < 10) {
      digits = digits * 10 + digit;
      ++count;
      fractionDigits += static_cast<int>(point);
    } else if (*at == '.' && !point) {
      point = true;
    } else if (*at != ' ') {
      return std::nullopt;
    }
  }
  const int scale = point ? fractionDigits : decimals;
  if (count == 0 || count > 7 || scale < 0 || scale >= std::ssize(kPowersOfTen)) {
    return std::nullopt;
  }
  const float magnitude = static_cast<float>(digits) / kPowersOfTen[scale];
  return negative ? -magnitude : magnitude;
}

std::string withoutBlanks(std::string_view field) {
  std::string compact;
  for (const char c : field) {
    if (c != ' ') compact += c;
  }
  return compact;
}

// Reads the fields of the walk from the columns of one line, each into the next variable,
// whose kind suits its field; the first field that holds no number stops it.
class LineReader {
 public:
  LineReader(std::string_view line, std::span<const FieldTarget> targets)
      : line_(line), targets_(targets) {}

  void blanks(int count) { column_ += static_cast<size_t>(count); }
  // A checked format has neither before its last variable.
  bool text(std::string_view) { return false; }
  bool newLine() { return false; }

  bool field(const FormatItem& item, size_t index) {
    if (index >= targets_.size()) return false;
    const int first = static_cast<int>(column_) + 1;
    const NumberProblem why = readField(item, targets_[index]);
    if (why == NumberProblem::None) return true;
    problem_ = FieldProblem{why, index, first, first + item.width - 1};
    return false;
  }

  const std::optional<FieldProblem>& problem() const { return problem_; }

 private:
  // The columns of a field; a short line gives blanks. A comma in a numeric field ends
  // it early, and the next field starts after the comma.
  std::string_view takeColumns(size_t width, bool numeric) {
    const size_t start = std::min(column_, line_.size());
    std::string_view field = line_.substr(start, std::min(width, line_.size() - start));
    size_t used = width;
    if (numeric) {
      // A field is a few columns: looked at in place, without a call to search it.
      const auto comma = std::find(field.begin(), field.end(), ',');
      if (comma != field.end()) {
        used = static_cast<size_t>(comma - field.begin()) + 1;
        field = field.substr(0, used - 1);
      }
    }
    column_ += used;
    if (field.size() == width || numeric) return field;  // blanks past the end read as none
    padded_.assign(field);
    padded_.append(width - field.size(), ' ');
    return padded_;
  }

  NumberProblem readField(const FormatItem& item, const FieldTarget& target) {
    const size_t width = static_cast<size_t>(item.width);
    if (item.kind == FormatItem::Kind::Chars) {
      const std::string_view field = takeColumns(width, false);
      target.setText(field);
      return NumberProblem::None;
    }
    const std::string_view field = takeColumns(width, true);
    if (target.kind() == FieldTarget::Kind::Real) {
      float value = 0;
      const int decimals = item.kind == FormatItem::Kind::Real ? item.decimals : 0;
      const NumberProblem why = parseRealField(field, decimals, value);
      if (why == NumberProblem::None) target.setReal(value);
      return why;
    }
    std::int64_t value = 0;
    const NumberProblem why = parseIntegerField(field, target.minimum(), target.maximum(), value);
    if (why == NumberProblem::None) target.setInteger(value);
    return why;
  }

  std::string_view line_;
  std::span<const FieldTarget> targets_;
  size_t column_ = 0;
  std::optional<FieldProblem> problem_;
  std::string padded_;  // a text field the line ends in, with its missing columns
};

}  // namespace

void FieldTarget::setInteger(std::int64_t value) const {
  if (kind_ == Kind::Integer32) *int32_ = static_cast<std::int32_t>(value);
  if (kind_ == Kind::Integer16) *int16_ = static_cast<std::int16_t>(value);
}

std::int64_t FieldTarget::minimum() const {
  return kind_ == Kind::Integer16 ? std::numeric_limits<std::int16_t>::min()
                                  : std::numeric_limits<std::int32_t>::min();
}

std::int64_t FieldTarget::maximum() const {
  return kind_ == Kind::Integer16 ? std::numeric_limits<std::int16_t>::max()
                                  : std::numeric_limits<std::int32_t>::max();
}

NumberProblem parseIntegerField(std::string_view field, std::int64_t minimum, std::int64_t maximum,
                              std::int64_t& value) {
  // Blanks anywhere are passed over; a sign may stand before the first digit.
  bool negative = false;
  bool sign = false;
  bool digits = false;
  std::int64_t magnitude = 0;
  for (const char c : field) {
    if (c == ' ') continue;
    if (!digits && !sign && (c == '+' || c == '-')) {
      negative = c == '-';
      sign = true;
      continue;
    }
    if (!isDigit(c)) return NumberProblem::NotAWholeNumber;
    digits = true;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > maximum + 1) return NumberProblem::WholeNumberOutOfRange;
  }
  if (!digits) {
    if (sign) return NumberProblem::SignWithoutDigits;
    value = 0;
    return NumberProblem::None;
  }
  value = negative ? -magnitude : magnitude;
  if (value < minimum || value > maximum) return NumberProblem::WholeNumberOutOfRange;
  return NumberProblem::None;
}

NumberProblem parseRealField(std::string_view field, int decimals, float& value) {
#if FLT_EVAL_METHOD == 0  // a float division rounds to a float
  if (const std::optional<float> plain = plainReal(field, decimals)) {
    value = *plain;
    return NumberProblem::None;
  }
#endif
  const std::string text = withoutBlanks(field);
  if (text.empty()) {
    value = 0;
    return NumberProblem::None;
  }
  size_t pos = 0;
  std::string mantissa;
  if (text[pos] == '+' || text[pos] == '-') mantissa += text[pos++];
  bool point = false;
  int digits = 0;
  int fractionDigits = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (isDigit(c)) {
      mantissa += c;
      ++digits;
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return NumberProblem::NotANumber;
  long exponent = 0;
  if (pos < text.size()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
    if (c == 'E' || c == 'D') ++pos;
    else if (c != '+' && c != '-') return NumberProblem::NotANumber;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size()) return NumberProblem::ExponentWithoutDigits;
    for (; pos < text.size(); ++pos) {
      if (!isDigit(text[pos])) return NumberProblem::NotANumber;
      if (exponent < 100000) exponent = exponent * 10 + (text[pos] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // Without a point the last d digits are decimals.
  const long scale = exponent - (point ? fractionDigits : decimals);
  const std::string normal = mantissa + "e" + std::to_string(scale);
#if __cpp_lib_to_chars >= 201611L
  // std::from_chars rounds as strtof does at a fraction of its cost; a value beyond a float
  // (an overflow or an underflow) is left to strtof, which tells the two apart.
  const char* const first = normal.data() + (normal[0] == '+' ? 1 : 0);
  const char* const last = normal.data() + normal.size();
  float quick = 0;
  const auto read = std::from_chars(first, last, quick, std::chars_format::scientific);
  if (read.ec == std::errc{} && read.ptr == last) {
    value = quick;
    return NumberProblem::None;
  }
#endif
  errno = 0;
  const float parsed = std::strtof(normal.c_str(), nullptr);
  if (!std::isfinite(parsed) || (errno == ERANGE && std::fabs(parsed) > 1.0f)) {
    return NumberProblem::NumberOutOfRange;
  }
  value = parsed;
  return NumberProblem::None;
}

std::optional<FieldProblem> checked_kinds::readFields(const LineFormat& format,
                                                      std::string_view line,
                                                      std::span<const FieldTarget> targets) {
  LineReader reader(line, targets);
  FormatWalk(format, reader).once();
  return reader.problem();
}

std::optional<FieldProblem> readFields(const LineFormat& format, std::string_view line,
                                       std::span<const FieldTarget> targets) {
  checkReadKinds(format, targets);
  return checked_kinds::readFields(format, line, targets);
}

}  // namespace varmikon
