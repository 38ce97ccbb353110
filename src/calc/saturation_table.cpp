#include "calc/saturation_table.h"

#include <array>
#include <cmath>

namespace varmikon {
namespace {

// The value at 0 °C apart, and the list for 1 to 30 °C indexed by the temperature.
struct SaturationTable {
  float atZero = 611;
  std::array<float, 30> byDegree{657,  705,  759,  813,  872,  935,  1001, 1072, 1148, 1228,
                                 1312, 1403, 1497, 1599, 1705, 1817, 1937, 2064, 2197, 2338,
                                 2488, 2644, 2809, 2984, 3168, 3363, 3567, 3782, 4005, 4246};
};

constexpr SaturationTable kSaturation;

// Magnus formula over water, for the rare room above 30 °C that the table does not reach.
float magnusPressure(int t) {
  const double pressure = double(610.5f) * std::exp(double(17.269f) * t / (double(237.3f) + t));
  return static_cast<float>(std::round(pressure));
}

}  // namespace

float saturationPressure(int degrees) {
  if (degrees <= 0) return kSaturation.atZero;
  if (degrees <= 30) return kSaturation.byDegree[static_cast<size_t>(degrees - 1)];
  return magnusPressure(degrees);
}

}  // namespace varmikon
