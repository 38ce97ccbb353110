#include "calc/layer_check.h"

namespace varmikon {

LayerProblem checkLayerMaterials(const DesignCase& designCase, const MaterialTable& materials) {
  // A design case the dialog has not completed must not reach the layer list.
  const std::int32_t n = designCase.layerCount;
  if (n < 1 || n > DesignCase::kMaxLayers) return {CalculationStop::LayerCountOutside, 0};
  if (designCase.insulationLayer < 1 || designCase.insulationLayer > n) {
    return {CalculationStop::InsulationLayerOutside, 0};
  }
  for (int k = 1; k <= n; ++k) {
    const std::int32_t m = designCase.layer(k).materialNo;
    if (m < 1 || m > MaterialTable::kCount) return {CalculationStop::NoSuchMaterial, k};
    // A conductivity of 0 or less would give a layer of no or negative resistance.
    if (!(conductivityUnder(materials.at(m), designCase.conditions) > 0)) {
      return {CalculationStop::NoConductivity, k};
    }
  }
  return {};
}

}  // namespace varmikon
