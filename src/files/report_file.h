#pragma once
// The report file OUT that the student hands in: lines written whole, each ending CR LF,
// and held until the run flushes them, a stage's lines at a time.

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
  // existing report are discarded when the first line goes to the file. Ends the run if it
  // cannot be opened.
  explicit ReportFile(std::string path = "OUT");
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  void writeLines(const LineFormat& format, std::initializer_list<FieldValue> values = {}) {
    writeLines(format, std::span<const FieldValue>(values.begin(), values.size()));
  }
  void writeLines(const LineFormat& format, std::span<const FieldValue> values);
  // Lines a bound format wrote, each as it stands.
  void writeLines(std::span<const std::string> lines) {
    for (const std::string& line : lines) writeLine(line);
  }
  // One line (code page 866) written as it stands.
  void writeLine(std::string_view line);
  // Puts every line written so far into the file: before each read of the keyboard, each
  // command and each ending, so that the file holds the whole report up to every stop.
  // Ends the run if the file cannot be written.
  void flush();
  // Flushes and closes the report; every line written is in the file. Ends the run when the file is
  // no longer the one at its path (removed or replaced during the run). Safe to call more
  // than once.
  void close();

 private:
  bool stillAtItsPath() const;
  [[noreturn]] void fail(failure_lines::ReportStep step, int error) const;

  std::string path_;
  int fd_ = -1;
  bool started_ = false;  // the earlier report emptied, the file this run's
  std::string pending_;   // lines written and not yet in the file
};

}  // namespace varmikon
