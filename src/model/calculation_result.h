#pragma once
// Everything the calculation finds for a design case: the surface rows, the sanitary and
// economic results, and where and why it stopped.

#include <cstdint>
#include <vector>

#include "model/economic_result.h"
#include "model/sanitary_result.h"

namespace varmikon {

// One row of the surface table: a thickness tried whose inner surface is not below 0 °C.
struct SurfaceRow {
  float AD = 0;                     // the thickness tried, m
  std::int32_t surfaceDegrees = 0;  // inner-surface temperature tв cut to whole degrees, °C
  float E = 0;                      // saturation vapour pressure at surfaceDegrees, Pa
  float surfaceHumidity = 0;        // relative humidity fв.п the room air would have there, %
};

// Where the calculation stopped. Layers it cannot compute stop it before anything is
// found; degree-days outside the economic tables stop it after GSOT.
enum class CalculationStop {
  Finished,
  LayerCountOutside,       // the layer count is not 1 to 10
  InsulationLayerOutside,  // the insulation layer is not one of the layers
  NoSuchMaterial,          // a layer's material number is not in the table
  NoConductivity,          // a layer's conductivity under the conditions is not above 0
  DegreeDaysOutsideTables,
};

struct CalculationResult {
  CalculationStop stop = CalculationStop::Finished;
  int stopLayer = 0;  // the layer a NoSuchMaterial or NoConductivity stop names
  std::vector<SurfaceRow> surfaceRows;
  SanitaryResult sanitary;
  // GSOT once the sanitary part is done; REK and ADU only when Finished.
  EconomicResult economic;

  // The results section reaches the economic part: nothing stopped the layers.
  bool layersComputed() const {
    return stop == CalculationStop::Finished || stop == CalculationStop::DegreeDaysOutsideTables;
  }
};

}  // namespace varmikon
