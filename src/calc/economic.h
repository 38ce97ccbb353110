#pragma once
// Degree-days, the economically expedient resistance and the recommended thickness.

#include <cstdint>

#include "model/design_case.h"
#include "model/economic_result.h"
#include "model/sanitary_result.h"

namespace varmikon {

// (tв − TOT) × ZOT formed in double from the stored values, then cut toward zero.
std::int32_t degreeDays(const DesignCase& designCase);

// AD raised by the resistance still missing up to Rэк, in insulation of its conductivity.
float recommendedThickness(const SanitaryResult& sanitary, float REK);

// The economic result: GSOT always; Rэк and ADU only for degree-days inside the tables
// (2000 to 12999), which the return value tells.
bool computeEconomic(const DesignCase& designCase, const SanitaryResult& sanitary,
                     EconomicResult& economic);

}  // namespace varmikon
