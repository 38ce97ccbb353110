#pragma once
// Which of a material's two conductivities the design case's operating conditions take.

#include "control/design_case.h"
#include "refdata/material.h"

namespace varmikon {

// Conditions A take the A column; B, and conditions never fixed, the B column.
inline float conductivityUnder(const Material& material, const OperatingConditions& conditions) {
  return conditions.index == 1 ? material.conductivityA : material.conductivityB;
}

}  // namespace varmikon
