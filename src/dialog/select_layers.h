#pragma once
// The layers, the insulation layer and each layer's material; the materials section.

#include "console/console.h"
#include "console/data_files.h"
#include "console/report_file.h"
#include "control/design_case.h"
#include "refdata/material.h"

namespace varmikon {

void selectLayers(DesignCase& designCase, MaterialTable& materials, Console& console,
                  ReportFile& report, DataFiles& files);

}  // namespace varmikon
