#pragma once
// The normative temperature difference DT between the room air and the inner surface.

namespace varmikon {

inline constexpr int kConstructionTypes = 3;

// DT in °C for room group 1-3 and construction type 1-3 (wall, roof or attic floor, floor
// over a cold basement); any other index is a fault of the caller and throws
// std::out_of_range.
float normativeDt(int roomGroup, int constructionType);

}  // namespace varmikon
