#pragma once
// The layers' materials must give a finite thermal resistance before anything is computed.

#include "model/calculation_result.h"
#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// What the check found: Finished when every layer can be computed.
struct LayerProblem {
  CalculationStop stop = CalculationStop::Finished;
  int layer = 0;  // the first layer whose material is missing or has no conductivity
};

// The layer count or the insulation layer number outside the layer list, or the first
// layer whose material number is not in the table or whose conductivity under the case's
// conditions is not above 0.
LayerProblem checkLayerMaterials(const DesignCase& designCase, const MaterialTable& materials);

}  // namespace varmikon
