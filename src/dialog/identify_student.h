#pragma once
// Asks the student line and the assignment title and writes both to the report.

#include "screen/console.h"
#include "files/report_file.h"
#include "model/design_case.h"

namespace varmikon {

void identifyStudent(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
