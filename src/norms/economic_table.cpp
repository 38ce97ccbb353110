/*
 * Holds the resistance table and turns degree-days into a column of it. A caller first asks for
 * the column, must deal with the answer 0, and then looks up the resistance, since column 0 makes
 * the lookup throw.
 */
#include "norms/economic_table.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace varmikon {
namespace {

using EconomicRow = std::array<float, kEconomicColumns>;

// Nine rows: room group 1 for types 1, 2, 3, then group 2, then group 3.
constexpr std::array<EconomicRow, 9> kEconomicTable{{
    {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f},
    {1.8f, 2.15f, 2.5f, 2.85f, 3.2f, 3.55f, 3.9f, 4.25f, 4.6f, 4.95f, 5.3f},
    {1.6f, 1.9f, 2.2f, 2.5f, 2.8f, 3.1f, 3.4f, 3.7f, 4.0f, 4.3f, 4.6f},
    {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f},
    {1.6f, 1.95f, 2.3f, 2.65f, 3.0f, 3.35f, 3.7f, 4.05f, 4.4f, 4.75f, 5.1f},
    {1.4f, 1.7f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f, 4.1f, 4.4f},
    {0.8f, 0.95f, 1.1f, 1.25f, 1.4f, 1.55f, 1.7f, 1.85f, 2.0f, 2.15f, 2.3f},
    // Type 2 in group 3 steps by 0.2 up to 3.0, then by 0.3.
    {1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.3f, 3.6f},
    {1.2f, 1.35f, 1.5f, 1.65f, 1.8f, 1.95f, 2.1f, 2.25f, 2.4f, 2.55f, 2.7f},
}};

bool within(int value, int last) { return value >= 1 && value <= last; }

}  // namespace

// The range is tested before the division: 5253 gives 5 - 1 = column 4, while 13000 would give a
// twelfth column.
int economicColumn(std::int32_t GSOT) {
  if (GSOT < kFirstTableDegreeDays || GSOT > kLastTableDegreeDays) return 0;
  return GSOT / 1000 - 1;
}

float economicResistance(int constructionType, int roomGroup, int column) {
  if (!within(constructionType, 3) || !within(roomGroup, 3) || !within(column, kEconomicColumns)) {
    throw std::out_of_range("economic table index");
  }
  // Type 2 in group 3 is row 3 * 2 + 1 = 7, counted from 0; its column 10 is element 9, 3.3.
  const size_t row = static_cast<size_t>(3 * (roomGroup - 1) + (constructionType - 1));
  return kEconomicTable[row][static_cast<size_t>(column - 1)];
}

}  // namespace varmikon
