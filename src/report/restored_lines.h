#pragma once
// The lines of a converted report put back as the run wrote them, for the line format they
// are read by: the trailing blanks an editor stripped, and the frames that a code page
// without box drawing (1251) holds as ASCII stand-ins.

#include <span>
#include <string>
#include <vector>

#include "notation/line_format.h"
#include "report/report_text.h"

namespace varmikon {

struct Restoring {
  bool blanks = false;  // pad each line to the width the format writes
  bool frames = false;  // a stand-in where the format writes a frame is that frame
};

struct RestoredLines {
  std::vector<std::string> lines;
  bool padded = false;     // a line had lost its trailing blanks
  bool framesPut = false;  // a frame stood as a stand-in
};

// The first lines of `lines`, one for each line of the format, restored.
RestoredLines restoredLines(const LineFormat& format, std::span<const std::string> lines,
                            Restoring restoring);

// The lines of a handed-in file with its conversion undone, line by line against the lines
// a run wrote, for the two to be compared: the blanks put back where the written line has
// only blanks past the handed-in one, the frames where it has frames.
struct LinesAsWritten {
  std::vector<std::string> lines;
  ReportConversions conversions;
};
LinesAsWritten linesAsWritten(const ReportText& handedIn, std::span<const std::string> written);

}  // namespace varmikon
