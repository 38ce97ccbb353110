#pragma once
// Output by the field notation: a line format and its values become lines of text.

#include <span>
#include <string>
#include <vector>

#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

// The lines that the format describes for these values, in code page 866 and without line
// ends. Every slash ends a line, so k slashes give at least k + 1 lines.
std::vector<std::string> formatLines(const LineFormat& format, std::span<const FieldValue> values);

}  // namespace varmikon
