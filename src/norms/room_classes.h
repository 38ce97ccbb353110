#pragma once
// What the place of a room in the rooms table fixes: the type of its building and the
// room group of DT and Rэк.

namespace varmikon {

inline constexpr int kBuildingTypes = 4;
inline constexpr int kRoomGroups = 3;

// The building type 1-4 of room 1-28: rooms 1-3 multi-storey, 4-6 cottages, 7-18 public,
// 19-28 industrial buildings. It follows from the place of the room in the file, not from
// its record.
int buildingTypeOf(int roomNumber);

// The room group 1-3: 1 for rooms 1 to 8, 2 for rooms 9 to 15, 3 for rooms 16 to 28.
int roomGroupOf(int roomNumber);

}  // namespace varmikon
