#pragma once
// The layers' materials must give a finite thermal resistance before anything is computed.

#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// Ends the run with an error report if the layer count or the insulation layer number is
// outside the layer list, or naming the first layer whose material number is not in the
// table or whose conductivity under the case's conditions is not above 0.
void checkLayerMaterials(const DesignCase& designCase, const MaterialTable& materials);

}  // namespace varmikon
