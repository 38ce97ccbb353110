#pragma once
// Everything the dialog gathers in one run; each stage fills its members in turn.

#include <array>
#include <cstdint>
#include <string>

#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"

namespace varmikon {

// One layer of the envelope element.
struct Layer {
  std::int32_t materialNo = 0;  // row 1-41 of the materials table
  float thickness = 0;          // m
};

// Operating conditions A or B of the materials.
struct OperatingConditions {
  std::string letter = std::string(2, ' ');  // "A " or "B ", blank while not fixed
  std::int32_t index = 0;                    // 1 for A, 2 for B
};

// The conductivity and heat-assimilation coefficient a material has under the conditions:
// A takes the A columns; B, and conditions never fixed, the B columns.
inline float conductivityUnder(const Material& material, const OperatingConditions& conditions) {
  return conditions.index == 1 ? material.conductivityA : material.conductivityB;
}
inline float assimilationUnder(const Material& material, const OperatingConditions& conditions) {
  return conditions.index == 1 ? material.assimilationA : material.assimilationB;
}

struct DesignCase {
  static constexpr int kMaxLayers = 10;

  std::string studentLine = std::string(80, ' ');
  std::string assignmentTitle = std::string(80, ' ');
  Region region;
  std::int32_t roomNumber = 0;
  Room room;
  std::int32_t constructionType = 0;
  std::string elementName = std::string(50, ' ');
  float dt = 0;
  std::int32_t layerCount = 0;
  std::int32_t insulationLayer = 0;
  std::array<Layer, kMaxLayers> layers{};
  OperatingConditions conditions;

  // Layer k, counted from 1.
  Layer& layer(int k) { return layers.at(static_cast<size_t>(k - 1)); }
  const Layer& layer(int k) const { return layers.at(static_cast<size_t>(k - 1)); }
};

}  // namespace varmikon
