#pragma once
// The results stage: the calculation, the results section and the closing screen.

#include "screen/console.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

void runCalculation(DesignCase& designCase, const MaterialTable& materials, Console& console,
                    ReportFile& report);

}  // namespace varmikon
