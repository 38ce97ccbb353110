#include "notation/field_reader.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <stdexcept>

namespace varmikon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutBlanks(std::string_view field) {
  std::string compact;
  for (const char c : field) {
    if (c != ' ') compact += c;
  }
  return compact;
}

// Walks the items of a format over the columns of one line.
class LineReader {
 public:
  LineReader(std::string_view line, std::span<const FieldTarget> targets)
      : line_(line), targets_(targets) {}

  bool run(const std::vector<FormatItem>& items) {
    for (const auto& item : items) {
      if (!runItem(item)) return false;
    }
    return true;
  }

  bool targetsRemain() const { return next_ < targets_.size(); }
  const std::optional<FieldProblem>& problem() const { return problem_; }

 private:
  bool runItem(const FormatItem& item) {
    switch (item.kind) {
      case FormatItem::Kind::Blanks:
        column_ += item.width;
        return true;
      case FormatItem::Kind::Group:
        for (int r = 0; r < item.repeat; ++r) {
          if (!run(item.items)) return false;
        }
        return true;
      case FormatItem::Kind::Text:
      case FormatItem::Kind::NewLine:
        throw std::logic_error("line format: texts and new lines are not read");
      default:
        for (int r = 0; r < item.repeat; ++r) {
          if (!targetsRemain()) return false;
          if (!readField(item, targets_[next_++])) return false;
        }
        return true;
    }
  }

  // The columns of a field; a short line gives blanks. A comma in a numeric field ends
  // it early, and the next field starts after the comma.
  std::string takeColumns(size_t width, bool numeric) {
    std::string field;
    size_t used = 0;
    while (used < width) {
      const size_t at = column_ + used;
      const char c = at < line_.size() ? line_[at] : ' ';
      ++used;
      if (numeric && c == ',') break;
      field += c;
    }
    column_ += used;
    return field;
  }

  // False when the field holds no number of its kind: the read stops at its problem.
  bool readField(const FormatItem& item, const FieldTarget& target) {
    const int first = static_cast<int>(column_) + 1;
    const bool numeric = item.kind != FormatItem::Kind::Chars;
    const std::string field = takeColumns(static_cast<size_t>(item.width), numeric);
    const int last = first + item.width - 1;
    NumberProblem why = NumberProblem::None;
    if (item.kind == FormatItem::Kind::Chars) {
      if (target.kind() != FieldTarget::Kind::Text) wrongKind();
      const size_t length = target.length();
      if (field.size() >= length) {
        target.setText(field.substr(field.size() - length));
      } else {
        target.setText(field + std::string(length - field.size(), ' '));
      }
    } else if (target.kind() == FieldTarget::Kind::Real) {
      float value = 0;
      why = parseRealField(field, item.kind == FormatItem::Kind::Real ? item.decimals : 0,
                           value);
      if (why == NumberProblem::None) target.setReal(value);
    } else if (target.kind() != FieldTarget::Kind::Text && item.kind == FormatItem::Kind::Integer) {
      std::int64_t value = 0;
      why = parseIntegerField(field, target.minimum(), target.maximum(), value);
      if (why == NumberProblem::None) target.setInteger(value);
    } else {
      wrongKind();
    }
    if (why == NumberProblem::None) return true;
    problem_ = FieldProblem{why, next_ - 1, first, last};
    return false;
  }

  [[noreturn]] static void wrongKind() {
    throw std::logic_error("line format: variable of the wrong kind for its field");
  }

  std::string_view line_;
  std::span<const FieldTarget> targets_;
  size_t next_ = 0;
  size_t column_ = 0;
  std::optional<FieldProblem> problem_;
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
  const std::string text = withoutBlanks(field);
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (text.empty()) {
    value = 0;
    return NumberProblem::None;
  }
  if (pos == text.size()) return NumberProblem::SignWithoutDigits;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!isDigit(text[pos])) return NumberProblem::NotAWholeNumber;
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > maximum + 1) return NumberProblem::WholeNumberOutOfRange;
  }
  value = negative ? -magnitude : magnitude;
  if (value < minimum || value > maximum) return NumberProblem::WholeNumberOutOfRange;
  return NumberProblem::None;
}

NumberProblem parseRealField(std::string_view field, int decimals, float& value) {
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
  errno = 0;
  const float parsed = std::strtof(normal.c_str(), nullptr);
  if (!std::isfinite(parsed) || (errno == ERANGE && std::fabs(parsed) > 1.0f)) {
    return NumberProblem::NumberOutOfRange;
  }
  value = parsed;
  return NumberProblem::None;
}

std::optional<FieldProblem> readFields(const LineFormat& format, std::string_view line,
                                       std::span<const FieldTarget> targets) {
  LineReader reader(line, targets);
  if (!reader.run(format.items()) && reader.problem()) return reader.problem();
  if (reader.targetsRemain()) throw std::logic_error("line format: more variables than fields");
  return std::nullopt;
}

}  // namespace varmikon
