#include "calc/layer_check.h"

#include <string>

#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

std::string trimmedRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string conditionsName(const OperatingConditions& conditions) {
  return conditions.index == 1 ? "A" : "B";
}

}  // namespace

void checkLayerMaterials(const DesignCase& designCase, const MaterialTable& materials) {
  // A design case the dialog has not completed must not reach the layer list.
  const std::int32_t n = designCase.layerCount;
  if (n < 1 || n > DesignCase::kMaxLayers) {
    failRun(failure_lines::layerCountOutside(n, DesignCase::kMaxLayers));
  }
  if (designCase.insulationLayer < 1 || designCase.insulationLayer > n) {
    failRun(failure_lines::insulationLayerOutside(designCase.insulationLayer, n));
  }
  for (int k = 1; k <= designCase.layerCount; ++k) {
    const std::int32_t m = designCase.layer(k).materialNo;
    if (m < 1 || m > MaterialTable::kCount) {
      failRun(failure_lines::noSuchMaterial(k, m, MaterialTable::kCount));
    }
    const Material& material = materials.at(m);
    // A conductivity of 0 or less would give a layer of no or negative resistance.
    if (!(conductivityUnder(material, designCase.conditions) > 0)) {
      failRun(failure_lines::noConductivity(k, m, trimmedRight(material.name),
                                            conditionsName(designCase.conditions)));
    }
  }
}

}  // namespace varmikon
