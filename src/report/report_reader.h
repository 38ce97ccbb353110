#pragma once
// Reads a report OUT back into the inputs it records and the results it prints, by the
// line formats the program writes it with.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "failure/report_problem.h"
#include "report/recorded_report.h"
#include "report/report_text.h"

namespace varmikon {

// A handed-in file read: the report as far as its whole lines go, how the file was
// converted after the run wrote it, or why it is not a report.
struct ReportReading {
  RecordedReport report;
  ReportConversions conversions;
  bool lastLineCut = false;  // the file ends inside a line, which is not read
  std::optional<ReportProblem> problem;
};

// The lines of a file (code page 866) without their CR LF.
std::vector<std::string> reportLinesOf(std::string_view bytes);

// The recorded inputs and printed results of the bytes of a report file.
ReportReading readReport(std::string_view bytes);

}  // namespace varmikon
