#include "dialog/select_layers.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void selectLayers(DesignCase&, MaterialTable&, Console&,
                  ReportFile&, DataFiles&) {}

}  // namespace varmikon
