#pragma once
// Reading lines back by the format that wrote them: every text and blank the format writes
// must stand where it wrote it, and each value field is handed back as its columns.

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

// The columns of each value field, in order, if the first lines of `lines` (one for each
// line the format describes) are what the format writes for some values with every value
// field filled; nothing if a text, a blank, a field's width or a line's end differs.
std::optional<std::vector<std::string>> matchLines(const LineFormat& format,
                                                   std::span<const std::string> lines);

// The value fields of what the format writes for these values, each as its columns.
std::vector<std::string> printedFields(const LineFormat& format,
                                       std::span<const FieldValue> values);
inline std::vector<std::string> printedFields(const LineFormat& format,
                                              std::initializer_list<FieldValue> values) {
  return printedFields(format, std::span<const FieldValue>(values.begin(), values.size()));
}

// How many lines the format describes: one more than its slashes.
size_t lineCountOf(const LineFormat& format);

}  // namespace varmikon
