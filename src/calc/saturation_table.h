#pragma once
// Saturation vapour pressure of water over the whole surface temperatures.

namespace varmikon {

// E in Pa at a surface temperature cut to whole degrees: 611 at 0 °C and below, the table
// from 1 to 30 °C, and the Magnus formula, rounded to whole pascals, above 30 °C.
float saturationPressure(int degrees);

}  // namespace varmikon
