#pragma once
// The student picks the kind of element; its name and DT go into the report.

#include "console/console.h"
#include "console/report_file.h"
#include "control/design_case.h"

namespace varmikon {

void selectConstructionType(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
