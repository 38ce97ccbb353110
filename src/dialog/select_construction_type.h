#pragma once
// The student picks the kind of element; its name and DT go into the report.

#include "files/report_file.h"
#include "model/design_case.h"
#include "screen/console.h"

namespace varmikon {

void selectConstructionType(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
