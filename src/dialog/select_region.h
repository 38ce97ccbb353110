#pragma once
// The student picks the construction region; the report gets the region table.

#include "screen/console.h"
#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/region.h"
#include "notation/line_format.h"

namespace varmikon {

// The region row of the report, between the lines of BASE10.
inline const LineFormat kRegionReportRow(
    R"(10X, "│", A21, 8X, "│", F5.1, "│", F5.1, "│", F5.1, "│", F5.1,
  "│", 1X, I3, 2X, "│", 4X, I1, 4X, "│")");

// The region table of the report: 15 lines of BASE10, the row, one more line, each
// template line cut or padded to 72 characters.
inline constexpr int kRegionTemplateHeadLines = 15;
inline constexpr size_t kRegionTemplateWidth = 72;

void selectRegion(DesignCase& designCase, RegionTable& regions, Console& console, ReportFile& report,
                  DataFiles& files);

}  // namespace varmikon
