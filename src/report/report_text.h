#pragma once
// The lines of a handed-in report file, in code page 866, with what was done to the file
// after the run wrote it: another code page, other line ends, trailing blanks stripped,
// a last line cut short.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "failure/report_problem.h"

namespace varmikon {

// How a report file differs from the code page 866 with CR LF line ends the run writes.
struct ReportConversions {
  bool utf8 = false;
  bool byteOrderMark = false;  // UTF-8 with its byte-order mark
  bool cp1251 = false;
  bool lfLineEnds = false;
  bool blanksStripped = false;  // set by the reader, which knows each line's width

  bool any() const { return utf8 || cp1251 || lfLineEnds || blanksStripped; }
};

struct ReportText {
  std::vector<std::string> lines;  // the whole lines, without their ends
  std::string cutLine;             // the last line if the file ends inside it
  bool lastLineCut = false;
  ReportConversions conversions;
  // Why the file is no text of a report whatever its lines say: empty, control bytes,
  // mixed line ends.
  std::optional<ReportProblem> problem;
};

// The lines of the file as the run wrote them, decoded from the code page it is in.
ReportText reportTextOf(std::string_view bytes);

}  // namespace varmikon
