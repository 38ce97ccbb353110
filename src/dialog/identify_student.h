#pragma once
// Asks the student line and the assignment title and writes both to the report.

#include "console/console.h"
#include "console/report_file.h"
#include "control/design_case.h"

namespace varmikon {

void identifyStudent(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
