#pragma once
// One value handed to a line format for output: a whole number, a real or a text.

#include <cstdint>
#include <string>
#include <string_view>

namespace varmikon {

class FieldValue {
 public:
  enum class Kind { Integer, Real, Text };

  FieldValue(std::int32_t value) : kind_(Kind::Integer), integer_(value) {}
  FieldValue(std::int16_t value) : kind_(Kind::Integer), integer_(value) {}
  FieldValue(float value) : kind_(Kind::Real), real_(value) {}
  // Code page 866 text; the caller keeps it alive while the line is formatted.
  FieldValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FieldValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

  Kind kind() const { return kind_; }
  std::int32_t integer() const { return integer_; }
  float real() const { return real_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  std::int32_t integer_ = 0;
  float real_ = 0;
  std::string_view text_;
};

}  // namespace varmikon
