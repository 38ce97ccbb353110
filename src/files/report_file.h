#pragma once
// The report file OUT that the student hands in: lines written whole, each ending CR LF.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "failure/failure_lines.h"
#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

class ReportFile {
 public:
  // Opens and locks the report, creating it if there is none; the old contents of an
  // existing report are discarded when the first line is written. Ends the run if it cannot
  // be opened.
  explicit ReportFile(std::string path = "OUT");
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void writeLines(const LineFormat& format, std::initializer_list<FieldValue> values = {}) {
    writeLines(format, std::span<const FieldValue>(values.begin(), values.size()));
  }
  void writeLines(const LineFormat& format, std::span<const FieldValue> values);
  // One line (code page 866) written as it stands.
  void writeLine(std::string_view line);
  // Closes the report; every line written is in the file. Ends the run when the file is
  // no longer the one at its path (removed or replaced during the run). Safe to call more
  // than once.
  void close();

 private:
  void writeText(const std::string& text);
  bool stillAtItsPath() const;
  [[noreturn]] void fail(failure_lines::ReportStep step, int error) const;

  std::string path_;
  int fd_ = -1;
  bool written_ = false;
};

}  // namespace varmikon
