#pragma once
// Output by the field notation: a line format and its values become lines of text.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

// The lines that the format describes for these values, in code page 866 and without line
// ends. Every slash ends a line, so k slashes give at least k + 1 lines.
std::vector<std::string> formatLines(const LineFormat& format, std::span<const FieldValue> values);

// Takes the lines of a format one at a time, as they are made.
class LineSink {
 public:
  virtual void line(std::string_view text) = 0;

 protected:
  ~LineSink() = default;
};

// The same lines handed to the sink one by one, each built in `buffer` (the caller's, so
// that its room is kept from call to call) and standing there only while the sink has it.
void formatEachLine(const LineFormat& format, std::span<const FieldValue> values,
                    std::string& buffer, LineSink& sink);

}  // namespace varmikon
