#pragma once
// The economically expedient resistances by element kind, room group and degree-days.

namespace varmikon {

// Degree-day columns of the table: column j (1 to 11) belongs to (j + 1) × 1000 °C·days.
inline constexpr int kEconomicColumns = 11;

// Rэк in m²·°C/W for construction type 1-3, room group 1-3 and column 1-11.
float economicResistance(int constructionType, int roomGroup, int column);

}  // namespace varmikon
