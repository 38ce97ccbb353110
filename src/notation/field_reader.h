#pragma once
// Input by the field notation: the fixed columns of one line read into variables.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "failure/number_problem.h"
#include "notation/line_format.h"

namespace varmikon {

// One variable that a read fills: a whole number, a real or a text of fixed length.
class FieldTarget {
 public:
  enum class Kind { Integer32, Integer16, Real, Text };

  FieldTarget(std::int32_t& value) : kind_(Kind::Integer32), int32_(&value) {}
  FieldTarget(std::int16_t& value) : kind_(Kind::Integer16), int16_(&value) {}
  FieldTarget(float& value) : kind_(Kind::Real), real_(&value) {}
  // A text of exactly `length` characters.
  FieldTarget(std::string& text, size_t length) : kind_(Kind::Text), text_(&text), length_(length) {}

  Kind kind() const { return kind_; }
  void setInteger(std::int64_t value) const;  // range already checked by the reader
  void setReal(float value) const { *real_ = value; }
  // The last `length` characters of the field, padded with blanks when it is shorter; the
  // variable's room is used again.
  void setText(std::string_view field) const {
    text_->assign(field.substr(field.size() > length_ ? field.size() - length_ : 0));
    text_->resize(length_, ' ');
  }
  size_t length() const { return length_; }
  // Bounds of a whole number this variable holds.
  std::int64_t minimum() const;
  std::int64_t maximum() const;

 private:
  Kind kind_;
  std::int32_t* int32_ = nullptr;
  std::int16_t* int16_ = nullptr;
  float* real_ = nullptr;
  std::string* text_ = nullptr;
  size_t length_ = 0;
};

// A field whose columns do not hold a number of its kind, and where it stands.
struct FieldProblem {
  NumberProblem why = NumberProblem::None;
  size_t field = 0;     // the value field of the format, counted from 0
  int firstColumn = 0;  // its columns in the line, counted from 1
  int lastColumn = 0;

  bool operator==(const FieldProblem&) const = default;
};

// Reads the line by the format into the targets, in order, up to the first field that
// holds no number of its kind: that field's problem, if any (the variables before it are
// filled). A line shorter than a field reads the missing columns as blanks. The kinds are
// checked on every call (Iw into a whole number or a real, Fw.d into a real, Aw into a
// text); a LineSchema checks them once.
[[nodiscard]] std::optional<FieldProblem> readFields(const LineFormat& format,
                                                     std::string_view line,
                                                     std::span<const FieldTarget> targets);

// The number in the characters of one Iw or Fw.d field (blanks ignored, all blanks = 0),
// or what keeps them from being one.
NumberProblem parseIntegerField(std::string_view field, std::int64_t minimum,
                                std::int64_t maximum, std::int64_t& value);
NumberProblem parseRealField(std::string_view field, int decimals, float& value);

}  // namespace varmikon
