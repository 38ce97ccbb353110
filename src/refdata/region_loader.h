#pragma once
// Reading the climate region file BASE1 into the region table.

#include "files/data_files.h"
#include "refdata/region.h"

namespace varmikon {

// Reads BASE1 afresh: its 15 heading lines skipped, then the 45 regions, one a line.
void loadRegions(RegionTable& table, DataFiles& files);

}  // namespace varmikon
