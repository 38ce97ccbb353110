#pragma once
// The error line of a calculation that stopped, for the run's ending and the teacher's check.

#include <string>

#include "model/calculation_result.h"
#include "model/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// The line (code page 866) naming why the calculation of this case stopped; empty when it
// finished.
std::string stopMessage(const CalculationResult& result, const DesignCase& designCase,
                        const MaterialTable& materials);

// What the run prints on standard output when it ends there: " ERROR !!!" after the
// degree-day stop, nothing otherwise.
std::string stopStandardOutput(const CalculationResult& result);

}  // namespace varmikon
