#pragma once
// Reads a report OUT back into the inputs it records and the results it prints, by the
// line formats the program writes it with.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "report/recorded_report.h"

namespace varmikon {

// A file that is not a report of this program: a line stands where the program writes
// none of its own, or the report goes on past its last line.
class NotAReport : public std::runtime_error {
 public:
  explicit NotAReport(int lineNumber)
      : std::runtime_error("not a report"), lineNumber_(lineNumber) {}
  int lineNumber() const { return lineNumber_; }  // from 1

 private:
  int lineNumber_;
};

// The lines of a file (code page 866) without their CR LF.
std::vector<std::string> reportLinesOf(std::string_view bytes);

// The recorded inputs and printed results, as far as the report goes; throws NotAReport.
RecordedReport readReport(std::span<const std::string> lines);

}  // namespace varmikon
