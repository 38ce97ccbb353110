#pragma once
// The banner box that opens the report: the department, the program with its version, what
// it computes, and the credits.

#include "files/report_file.h"
#include "notation/line_format.h"

namespace varmikon {

// The banner's line format, with this program's version in its box.
const LineFormat& reportBannerFormat();

// Writes the banner's 29 lines: two empty lines, the framed box, two empty lines.
void writeReportBanner(ReportFile& report);

}  // namespace varmikon
