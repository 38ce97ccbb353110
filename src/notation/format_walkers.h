#pragma once
// Writing, reading and matching over a format whose value kinds are already checked
// against its fields (field_kinds.h): the walks behind the free functions and the bound
// formats, which take the kinds as given (matching takes no values).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/field_reader.h"
#include "notation/field_value.h"
#include "notation/field_writer.h"
#include "notation/line_format.h"

namespace varmikon::checked_kinds {

std::vector<std::string> writeLines(const LineFormat& format, std::span<const FieldValue> values);
void writeEachLine(const LineFormat& format, std::span<const FieldValue> values,
                   std::string& buffer, LineSink& sink);

// The columns of each value field of the format's first pass as writeLines fills them for
// these values: what matchLines gives back from the lines written, without writing them.
// None when a field of that pass has no value.
std::optional<std::vector<std::string>> writeFieldTexts(const LineFormat& format,
                                                        std::span<const FieldValue> values);

std::optional<FieldProblem> readFields(const LineFormat& format, std::string_view line,
                                       std::span<const FieldTarget> targets);

// matchLines for a format of lineCount lines.
std::optional<std::vector<std::string>> matchLines(const LineFormat& format, size_t lineCount,
                                                   std::span<const std::string> lines);

}  // namespace varmikon::checked_kinds
