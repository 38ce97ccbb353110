#include "refdata/region.h"

#include "console/console.h"
#include "console/data_files.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void loadRegions(RegionTable&, Console&, DataFiles&) {}

}  // namespace varmikon
