#include "calc/layer_check.h"

#include <string>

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
    failRun("varmikon: the construction has " + std::to_string(n) + " layers, not 1 to " +
            std::to_string(DesignCase::kMaxLayers));
  }
  if (designCase.insulationLayer < 1 || designCase.insulationLayer > n) {
    failRun("varmikon: the insulation layer " + std::to_string(designCase.insulationLayer) +
            " is not one of the layers 1 to " + std::to_string(n));
  }
  for (int k = 1; k <= designCase.layerCount; ++k) {
    const std::int32_t m = designCase.layer(k).materialNo;
    const std::string layer = "varmikon: layer " + std::to_string(k) + ", material " +
                              std::to_string(m);
    if (m < 1 || m > MaterialTable::kCount) {
      failRun(layer + ": no such material in the materials table (1-" +
              std::to_string(MaterialTable::kCount) + ")");
    }
    const Material& material = materials.at(m);
    // A conductivity of 0 or less would give a layer of no or negative resistance.
    if (!(conductivityUnder(material, designCase.conditions) > 0)) {
      failRun(layer + " (" + trimmedRight(material.name) +
              ") has no conductivity above 0 under conditions " +
              conditionsName(designCase.conditions) +
              "; its thermal resistance cannot be computed");
    }
  }
}

}  // namespace varmikon
