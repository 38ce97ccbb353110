#pragma once
// The economically expedient resistances Rэк by element kind, room group and degree-days.

#include <cstdint>

namespace varmikon {

// The degree-days the tables cover, in whole thousands: column j (1 to 11) belongs to
// (j + 1) × 1000 °C·days, so the first starts at 2000 and the last ends at 12999.
inline constexpr std::int32_t kFirstTableDegreeDays = 2000;
inline constexpr std::int32_t kLastTableDegreeDays = 12999;
inline constexpr int kEconomicColumns = 11;

// Column 1-11 of the tables for these degree-days, or 0 if they are outside them.
int economicColumn(std::int32_t GSOT);

// Rэк in m²·°C/W for construction type 1-3, room group 1-3 and column 1-11; any other
// index is a fault of the caller and throws std::out_of_range.
float economicResistance(int constructionType, int roomGroup, int column);

}  // namespace varmikon
