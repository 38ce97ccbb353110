#pragma once
// A line format bound to the kinds of its values: the kinds are checked against the fields
// once, when the format is bound, and every write, read and match after that walks the
// format without checking them again.
//
//   const LineSchema<std::string, float, std::int32_t> kRow(R"(A21, 2X, F5.1, I4)"_format);
//   kRow.lines(name, temperature, days);      // the lines, as formatLines writes them
//   kRow.read(line, name, temperature, days);  // the problem of the first bad field, if any
//   kRow.match(lines);                         // each value field's columns, if they match

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "notation/field_kinds.h"
#include "notation/field_reader.h"
#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

// The part of a bound format that does not depend on the C++ types of its values.
class BoundFormat {
 public:
  // Binds the format to its values' kinds, in order; std::logic_error if a field has
  // another kind (writing: Iw whole, Fw.d real, Aw text), if the format takes no values and
  // some are given, or if its reverted part takes none.
  BoundFormat(LineFormat format, std::vector<FieldKind> kinds);

  const LineFormat& format() const { return format_; }
  std::span<const FieldKind> kinds() const { return kinds_; }
  // How many lines the format describes: one more than its slashes.
  size_t lineCount() const { return lineCount_; }
  // Whether a line can be read by it: a field for every value in one pass, with neither
  // text nor new line before the last.
  bool readable() const { return readable_; }

  // The columns of each value field if the first lineCount() lines are what the format
  // writes for some values (as matchLines).
  std::optional<std::vector<std::string>> match(std::span<const std::string> lines) const;

 protected:
  // The values and variables are of the bound kinds; the typed face below sees to that.
  std::vector<std::string> write(std::span<const FieldValue> values) const;
  // The value fields of what write() gives, each as its columns, without the lines.
  std::optional<std::vector<std::string>> fieldTexts(std::span<const FieldValue> values) const;
  std::optional<FieldProblem> read(std::string_view line,
                                   std::span<const FieldTarget> targets) const;
  // The width of the value's field in the first pass.
  size_t fieldWidth(size_t index) const { return widths_[index]; }

 private:
  LineFormat format_;
  std::vector<FieldKind> kinds_;
  std::vector<size_t> widths_;
  size_t lineCount_ = 1;
  bool readable_ = false;
};

// The C++ type of a value of a bound format: its kind, the type it is written from, and
// the variable it is read into (a text of the field's width).
template <typename T>
struct SchemaField;
template <>
struct SchemaField<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Integer;
  using Written = std::int32_t;
};
template <>
struct SchemaField<std::int16_t> {
  static constexpr FieldKind kind = FieldKind::Integer;
  using Written = std::int16_t;
};
template <>
struct SchemaField<float> {
  static constexpr FieldKind kind = FieldKind::Real;
  using Written = float;
};
template <>
struct SchemaField<std::string> {
  static constexpr FieldKind kind = FieldKind::Text;
  using Written = std::string_view;  // code page 866
};

// A line format bound to values of the types `Fields`, in order.
template <typename... Fields>
class LineSchema : public BoundFormat {
 public:
  explicit LineSchema(std::string_view text) : LineSchema(LineFormat(text)) {}
  explicit LineSchema(LineFormat format)
      : BoundFormat(std::move(format), {SchemaField<Fields>::kind...}) {}

  // The lines the format writes for these values, without line ends.
  std::vector<std::string> lines(typename SchemaField<Fields>::Written... values) const {
    const std::array<FieldValue, sizeof...(Fields)> fieldValues{FieldValue(values)...};
    return write(fieldValues);
  }

  // The value fields of what the format writes for these values, each as its columns;
  // none if they do not make a match of the format (a field left without a value).
  std::vector<std::string> printedFields(typename SchemaField<Fields>::Written... values) const {
    const std::array<FieldValue, sizeof...(Fields)> fieldValues{FieldValue(values)...};
    return fieldTexts(fieldValues).value_or(std::vector<std::string>{});
  }

  // Reads the line into the variables, up to the first field that holds no number of its
  // kind: that field's problem. std::logic_error if the format is not readable().
  std::optional<FieldProblem> read(std::string_view line, Fields&... targets) const {
    return readInto(line, std::index_sequence_for<Fields...>{}, targets...);
  }

 private:
  template <size_t... Index>
  std::optional<FieldProblem> readInto(std::string_view line, std::index_sequence<Index...>,
                                       Fields&... targets) const {
    const std::array<FieldTarget, sizeof...(Fields)> fieldTargets{targetOf(targets, Index)...};
    return BoundFormat::read(line, fieldTargets);
  }

  template <typename T>
  FieldTarget targetOf(T& target, size_t index) const {
    if constexpr (std::is_same_v<T, std::string>) {
      return FieldTarget(target, fieldWidth(index));
    } else {
      return FieldTarget(target);
    }
  }
};

}  // namespace varmikon
