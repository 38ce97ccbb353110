#pragma once
// The results stage: the calculation, the results section and the closing screen.

#include "console/console.h"
#include "console/report_file.h"
#include "control/design_case.h"
#include "refdata/material.h"

namespace varmikon {

void runCalculation(DesignCase& designCase, const MaterialTable& materials, Console& console,
                    ReportFile& report);

}  // namespace varmikon
