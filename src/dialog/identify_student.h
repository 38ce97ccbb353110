#pragma once
// Asks the student line and the assignment title and writes both to the report.

#include "screen/console.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "notation/line_format.h"

namespace varmikon {

// The student line and the title in the report.

void identifyStudent(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
