#pragma once
// The student picks the construction region; the report gets the region table.

#include "screen/console.h"
#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/region.h"
#include "notation/line_format.h"

namespace varmikon {

void selectRegion(DesignCase& designCase, RegionTable& regions, Console& console, ReportFile& report,
                  DataFiles& files);

}  // namespace varmikon
