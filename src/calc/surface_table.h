#pragma once
// The inner-surface temperature, saturation pressure and humidity of one thickness tried.

#include "model/calculation_result.h"
#include "refdata/room.h"

namespace varmikon {

// The row of the surface table for a thickness AD whose surface temperature is surfaceTemp.
SurfaceRow surfaceRowFor(float AD, float surfaceTemp, const Room& room);

}  // namespace varmikon
