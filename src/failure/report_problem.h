#pragma once
// Why a handed-in file is not a report of this program, with the line that shows it: a
// value the report's reader hands back, worded only by the check (failure_lines).

namespace varmikon {

enum class ReportFault {
  Empty,           // no byte at all: the run ended before its first line
  ControlBytes,    // a byte that no text holds
  MixedLineEnds,   // CR LF and LF in one file
  NoBanner,        // the file does not open with the report's banner
  StrangeLine,     // a line stands where the program writes none like it
  UnknownElement,  // an element that is no construction type of the program
  TooManyLayers,   // more rows than the ten layers a construction has
  LinePastEnd,     // a line after the report's last
};

struct ReportProblem {
  ReportFault fault = ReportFault::StrangeLine;
  int lineNumber = 0;  // from 1; 0 for an empty file

  bool operator==(const ReportProblem&) const = default;
};

// What was done to a report file after the run wrote it.
enum class ReportConversionWay { Utf8, Utf8WithBom, Cp1251, LfLineEnds, BlanksStripped };

}  // namespace varmikon
