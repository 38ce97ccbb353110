#pragma once
// The report's table of the layers with the thickness each has after the search.

#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// Head, one row per layer with its caption where it has one, bottom and one empty line. The
// insulation layer's row shows AD, the thickness the search found.
void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD);

}  // namespace varmikon
