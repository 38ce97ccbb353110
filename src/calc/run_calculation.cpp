#include "calc/run_calculation.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void runCalculation(DesignCase&, const MaterialTable&, Console&,
                    ReportFile&) {}

}  // namespace varmikon
