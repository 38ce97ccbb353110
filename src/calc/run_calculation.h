#pragma once
// The calculation of a design case: the search for the insulation thickness by the
// sanitary-hygienic requirement, then the economic part. It computes only; the run driver
// and the teacher's check write or compare what it returns.

#include "model/calculation_result.h"
#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// Everything found for the case, up to where it stopped: nothing for layers it cannot
// compute; GSOT but no Rэк or ADU for degree-days outside the economic tables.
CalculationResult runCalculation(const DesignCase& designCase, const MaterialTable& materials);

// The calculation with the resistance before insulation given instead of found from the
// layers' thicknesses.
CalculationResult runCalculationFrom(const DesignCase& designCase, const MaterialTable& materials,
                                     float R0);

}  // namespace varmikon
