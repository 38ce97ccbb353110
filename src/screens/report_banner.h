#pragma once
// The banner box that opens the report: the department, the program with its version, what
// it computes, and the credits.

#include "files/report_file.h"

namespace varmikon {

// Writes the banner's 29 lines: two empty lines, the framed box, two empty lines.
void writeReportBanner(ReportFile& report);

}  // namespace varmikon
