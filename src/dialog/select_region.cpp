#include "dialog/select_region.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void selectRegion(DesignCase&, RegionTable&, Console&, ReportFile&,
                  DataFiles&) {}

}  // namespace varmikon
