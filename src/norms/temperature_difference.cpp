/*
 * Looks up the normative temperature difference in a constant table, by room group and
 * construction type.
 */
#include "norms/temperature_difference.h"

#include <array>
#include <cstddef>

namespace varmikon {

float normativeDt(int roomGroup, int constructionType) {
  static constexpr std::array<std::array<float, kConstructionTypes>, 3> kTable{
      {{4.0f, 3.0f, 2.0f}, {4.5f, 4.0f, 2.5f}, {8.0f, 7.0f, 2.5f}}};
  // Both indices count from 1; at() turns a wrong one into std::out_of_range instead of a stray
  // read.
  return kTable.at(static_cast<size_t>(roomGroup - 1))
      .at(static_cast<size_t>(constructionType - 1));
}

}  // namespace varmikon
