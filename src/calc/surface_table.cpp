#include "calc/surface_table.h"

#include <cmath>
#include <limits>

#include "calc/saturation_table.h"

namespace varmikon {
namespace {

// Cut toward zero: 17.9 gives 17. A construction of almost no resistance (a negative
// thickness typed for a layer) can give a surface temperature beyond the whole numbers, or
// none at all; it is held at the largest whole number, or 0.
std::int32_t wholeDegrees(float surfaceTemp) {
  if (std::isnan(surfaceTemp)) return 0;
  if (surfaceTemp >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
  if (surfaceTemp <= -2147483520.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(surfaceTemp);
}

}  // namespace

SurfaceRow surfaceRowFor(float AD, float surfaceTemp, const Room& room) {
  SurfaceRow row;
  row.AD = AD;
  row.surfaceDegrees = wholeDegrees(surfaceTemp);
  row.E = saturationPressure(row.surfaceDegrees);
  // The room's vapour pressure over the saturation pressure at the surface; E is never 0.
  row.surfaceHumidity = static_cast<float>(100.0 * double(room.vapourPressure) / double(row.E));
  return row;
}

}  // namespace varmikon
