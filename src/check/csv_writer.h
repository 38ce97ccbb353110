#pragma once
// The gradebook table: one row per report or answer file, UTF-8, fields quoted as RFC 4180
// has them.

#include <string>
#include <string_view>
#include <vector>

#include "report/recorded_report.h"

namespace varmikon {

// The header row's fields.
std::vector<std::string> csvHeader();

// The fields of a report's row: the file (as named, in the user's encoding), the student,
// the title, the city, the room, the element, the layers with their materials and
// thicknesses, AD, RTR, RK, GSOT, Rэк, ADU and the verdict (code page 866).
std::vector<std::string> csvRow(const std::string& file, const RecordedReport& report,
                                int insulationLayer, const std::string& verdict);

// A row or the header with the variant's column, after the title's.
std::vector<std::string> withVariantColumn(std::vector<std::string> fields,
                                           const std::string& variant);

// One line of the table: each field without its control characters (line ends included),
// an apostrophe before one that a spreadsheet would take for a formula (one that starts with
// =, +, -, @, a tab or a carriage return), quoted where it holds a comma or a quotation mark,
// a quotation mark doubled, and CR LF at the end.
std::string csvLine(const std::vector<std::string>& fields);
// The same cells without the line end.
std::string csvCells(const std::vector<std::string>& fields);

}  // namespace varmikon
