#pragma once
// The student picks the construction region; the report gets the region table.

#include "console/console.h"
#include "console/data_files.h"
#include "console/report_file.h"
#include "control/design_case.h"
#include "refdata/region.h"

namespace varmikon {

void selectRegion(DesignCase& designCase, RegionTable& regions, Console& console, ReportFile& report,
                  DataFiles& files);

}  // namespace varmikon
