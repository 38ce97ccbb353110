#pragma once
// What the economic part hands on to the report: degree-days, Rэк and the thickness it gives.

#include <cstdint>

namespace varmikon {

// The economic result of the run.
struct EconomicResult {
  std::int32_t GSOT = 0;  // degree-days of the heating period, °C·days
  float REK = 0;          // economically expedient resistance Rэк, m²·°C/W
  float ADU = 0;          // recommended insulation thickness, m
};

}  // namespace varmikon
