#pragma once
// The layers, the insulation layer and each layer's material; the materials section.

#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "screen/console.h"

namespace varmikon {

void selectLayers(DesignCase& designCase, MaterialTable& materials, Console& console,
                  ReportFile& report, DataFiles& files);

}  // namespace varmikon
