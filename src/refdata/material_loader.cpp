#include "refdata/material.h"

#include "console/console.h"
#include "console/data_files.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void loadMaterials(MaterialTable&, Console&, DataFiles&) {}

}  // namespace varmikon
