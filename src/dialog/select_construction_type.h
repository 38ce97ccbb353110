#pragma once
// The student picks the kind of element; its name and DT go into the report.

#include "screen/console.h"
#include "files/report_file.h"
#include "model/design_case.h"

namespace varmikon {

void selectConstructionType(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
