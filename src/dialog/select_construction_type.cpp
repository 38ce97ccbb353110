#include "dialog/select_construction_type.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void selectConstructionType(DesignCase&, Console&, ReportFile&) {}

}  // namespace varmikon
